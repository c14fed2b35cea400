/*
 * Writes and reads a file made of a signature, an index and the compressed pages end to end.
 * Transfer holds the index's layout for both directions: Writer collects the bytes, and Reader
 * fills the same fields in the same order. ReadIndex checks the page sizes, offsets and page
 * numbers, and moves the offsets to count from the start of the file. ReadPage seeks to such an
 * offset, so it needs a Page that came from ReadIndex, not the one given to Write.
 */
#include "engine/render/sheet/sheet.h"

#include <zstd.h>

#include <fstream>
#include <stdexcept>

namespace engine::sheet {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSignature = 0x32'54'48'53;  // "SHT2"
constexpr std::uint32_t kLongestList = 1 << 16;
constexpr int kLargestSide = 8192;
constexpr int kCompressionLevel = 3;

[[noreturn]] void ThrowDamaged(const fs::path& file) {
  throw std::runtime_error(file.string() + " is damaged; build the pictures again");
}

class Writer {
 public:
  template <class... T>
  void Values(const T&... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  template <class List>
  void Length(const List& list) {
    Values(static_cast<std::uint32_t>(list.size()));
  }

  std::string bytes;
};

class Reader {
 public:
  // Only a reference to the path is kept, so the path must outlive the reader. A file that does
  // not open fails at its first read and is reported as damaged.
  explicit Reader(const fs::path& file) : file_(file), stream_(file, std::ios::binary) {}

  template <class... T>
  void Values(T&... values) {
    (Bytes(&values, sizeof values), ...);
  }

  template <class List>
  void Length(List& list) {
    std::uint32_t length = 0;
    Values(length);
    // Checked before the resize, so that a damaged count cannot ask for gigabytes.
    if (length > kLongestList) ThrowDamaged(file_);
    list.resize(length);
  }

  void Bytes(void* target, std::size_t count) {
    if (!stream_.read(static_cast<char*>(target), static_cast<std::streamsize>(count))) ThrowDamaged(file_);
  }

  std::uint64_t Position() { return static_cast<std::uint64_t>(stream_.tellg()); }
  void Seek(std::uint64_t position) { stream_.seekg(static_cast<std::streamoff>(position)); }

 private:
  const fs::path& file_;
  std::ifstream stream_;
};

/// The layout of the index, for both directions.
template <class Stream>
void Transfer(Stream& stream, Index& index) {
  // Values go one by one as raw bytes, which keeps the padding between fields out of the file and
  // leaves the byte order to the machine. To add, drop or move a value here changes the format, so
  // kSignature has to change with it, or older files are read askew.
  stream.Length(index.pages);
  for (Page& page : index.pages) stream.Values(page.size, page.shared, page.offset, page.length);
  stream.Length(index.entries);
  for (Entry& entry : index.entries) {
    stream.Length(entry.id);
    for (char& letter : entry.id) stream.Values(letter);
    Placement& at = entry.placement;
    stream.Values(at.corner, at.size, at.pivot, at.origin, at.borders, at.pixels_per_unit, at.opaque, at.page,
                  at.texels);
    for (std::vector<Area>* patches : {&entry.patches, &entry.solid_patches}) {
      stream.Length(*patches);
      for (Area& patch : *patches) stream.Values(patch);
    }
  }
}

/// Each row is stored as its difference from the row above, which turns gradients into runs.
std::string Pack(Texels texels, std::size_t width) {
  // Goes from the last texel back, so that the row above is still unchanged when it is subtracted.
  // The whole 32-bit number is subtracted and may wrap: 3 below 5 is stored as 4294967294, and
  // adding 5 gives 3 again. The first row stays as it is.
  for (std::size_t i = texels.size(); i-- > width;) texels[i] -= texels[i - width];
  const std::size_t size = texels.size() * sizeof texels[0];
  std::string packed(ZSTD_compressBound(size), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), texels.data(), size, kCompressionLevel));
  return packed;
}

}  // namespace

// Each of `pages` belongs to the index's page at the same place, whose size must be set already,
// since its width is the length of a row. The index is a copy because offsets and lengths are
// filled in here, and the pages are packed first because the index that precedes them in the file
// holds those numbers.
void Write(const fs::path& file, Index index, std::span<const Texels> pages) {
  std::string packed;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    Page& page = index.pages[i];
    page.offset = packed.size();
    packed += Pack(pages[i], static_cast<std::size_t>(page.size.x));
    page.length = packed.size() - page.offset;
  }
  Writer writer;
  writer.Values(kSignature);
  Transfer(writer, index);

  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << writer.bytes << packed).flush()) throw std::runtime_error("cannot write " + file.string());
}

Index ReadIndex(const fs::path& file) {
  Reader reader(file);
  std::uint32_t signature = 0;
  reader.Values(signature);
  if (signature != kSignature) ThrowDamaged(file);
  Index index;
  Transfer(reader, index);

  const std::uint64_t start = reader.Position();
  const std::uint64_t rest = fs::file_size(file) - start;
  for (Page& page : index.pages) {
    // Subtracts instead of adding offset and length, whose sum could wrap. With 100 bytes left, an
    // offset of 60 and a length of 50 fail, as 50 is more than 40.
    if (page.offset > rest || page.length > rest - page.offset) ThrowDamaged(file);
    if (page.size != glm::clamp(page.size, 1, kLargestSide)) ThrowDamaged(file);
    page.offset += start;
  }
  for (const Entry& entry : index.entries) {
    // A negative page becomes a huge number in the cast, so it fails here too.
    if (static_cast<std::size_t>(entry.placement.page) >= index.pages.size()) ThrowDamaged(file);
  }
  return index;
}

void ReadPage(const fs::path& file, const Page& page, std::span<std::uint32_t> texels) {
  const auto width = static_cast<std::size_t>(page.size.x);
  if (texels.size() != width * static_cast<std::size_t>(page.size.y))
    throw std::invalid_argument("room for the wrong number of texels");
  std::string packed(page.length, '\0');
  Reader reader(file);
  reader.Seek(page.offset);
  reader.Bytes(packed.data(), packed.size());

  const std::size_t size = texels.size_bytes();
  // Zstandard reports errors as sizes near the largest possible, so this one comparison catches
  // both an error and a page of the wrong length.
  if (ZSTD_decompress(texels.data(), size, packed.data(), packed.size()) != size) ThrowDamaged(file);
  // Undoes Pack from the top down, as each row needs the one above it already restored.
  for (std::size_t i = width; i < texels.size(); ++i) texels[i] += texels[i - width];
}

Texels ReadPage(const fs::path& file, const Page& page) {
  Texels texels(static_cast<std::size_t>(page.size.x) * static_cast<std::size_t>(page.size.y));
  ReadPage(file, page, texels);
  return texels;
}

}  // namespace engine::sheet
