/*
 * Reads a pack from zip bytes and writes it back, through libzip. Reading checks the size of each
 * entry against a shared allowance before unpacking it, and tells its kind by the prefix of its
 * name. Writing goes into a source in memory, whose bytes are fetched after the archive is closed.
 * The smart pointers own the libzip handles and give one up where libzip has taken it over or
 * freed it.
 */
#include "engine/net/pack_archive.h"

#include <memory>

#include <fmt/format.h>
#include <zip.h>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::string_view kNameEntry = "name";
/// Of all entries together. A small file can claim to unpack to far more than there is memory.
constexpr zip_uint64_t kLargestUnpacked = 256 << 20;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

Source SourceOver(std::string_view bytes) {
  // The 0 leaves the buffer with the caller, so `bytes` must outlive the source.
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

Zip Open(const Source& source, int flags) {
  Zip zip(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  // On failure the reference is still ours, so the count goes up only after this check.
  if (!zip) throw PackError("it is not a whole zip file");
  zip_source_keep(source.get());  // the archive has taken one reference
  return zip;
}

std::string Unpack(zip_t* zip, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
  std::string bytes(entry.size, '\0');
  char beyond;  // the checksum is compared only on reading past the end
  // The last read must give 0: a further byte and a failed checksum both count as damage.
  if (!file || zip_fread(file.get(), bytes.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw PackError(fmt::format("its entry {} is damaged", entry.index + 1));
  }
  return bytes;
}

PackAsset AssetOf(std::string_view entry_name, std::string bytes) {
  for (const AssetKind kind : ValuesOf<AssetKind>()) {
    // "Picture/logo" gives the kind `Picture` and the name "logo".
    if (const std::string prefix = NameOf(kind) + '/'; entry_name.starts_with(prefix)) {
      return {kind, std::string(entry_name.substr(prefix.size())), std::move(bytes)};
    }
  }
  throw PackError("it has an entry that is no asset");
}

/// `bytes` must live until the archive is closed.
void AddEntry(zip_t* zip, const std::string& name, std::string_view bytes) {
  Source source = SourceOver(bytes);
  const zip_int64_t index = zip_file_add(zip, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw PackError(fmt::format("cannot add \"{}\": {}", name, zip_strerror(zip)));
  // The archive owns the source only on success; a throw above still frees it here.
  static_cast<void>(source.release());
  constexpr zip_uint16_t kFirstDay = 1 << 5 | 1;  // of zip's calendar, so that the bytes don't depend on the hour
  zip_file_set_dostime(zip, static_cast<zip_uint64_t>(index), 0, kFirstDay, 0);
}

std::string BytesOf(const Source& source) {
  zip_stat_t stat;
  if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0) throw std::bad_alloc();
  std::string bytes(stat.size, '\0');
  zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  return bytes;
}

}  // namespace

PackArchive PackArchive::Read(std::string_view zip_bytes) {
  const Source source = SourceOver(zip_bytes);
  const Zip zip = Open(source, ZIP_RDONLY | ZIP_CHECKCONS);

  PackArchive archive;
  zip_uint64_t room = kLargestUnpacked;
  for (zip_int64_t i = 0, count = zip_get_num_entries(zip.get(), 0); i < count; ++i) {
    zip_stat_t entry;
    // Compared before the subtraction, which would otherwise wrap round. After an entry of 200
    // MiB, 56 MiB are left, so one of 100 MiB is refused.
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &entry) != 0 || entry.size > room) {
      throw PackError("it is too large or its list of entries is damaged");
    }
    room -= entry.size;
    if (entry.name == kNameEntry) {
      archive.name = Unpack(zip.get(), entry);
    } else {
      archive.assets.push_back(AssetOf(entry.name, Unpack(zip.get(), entry)));
    }
  }
  if (archive.name.empty()) throw PackError("it has no name");
  return archive;
}

std::string PackArchive::Write() const {
  const Source source = SourceOver({});
  // The flag starts a new archive instead of reading the empty buffer as one.
  Zip zip = Open(source, ZIP_TRUNCATE);
  AddEntry(zip.get(), std::string(kNameEntry), name);
  for (const PackAsset& asset : assets) {
    // `Find` gives the first match whatever its case, so "Logo" after a "logo" of the same kind
    // does not find itself and is refused.
    if (Find(asset.kind, asset.name) != &asset) {
      throw PackError(fmt::format("{} has two assets named \"{}\"", name, asset.name));
    }
    AddEntry(zip.get(), fmt::format("{}/{}", NameOf(asset.kind), asset.name), asset.bytes);
  }
  if (zip_close(zip.get()) != 0) throw PackError(fmt::format("cannot pack {}: {}", name, zip_strerror(zip.get())));
  // A successful close has freed the archive; a failed one leaves it to `zip_discard`.
  static_cast<void>(zip.release());
  return BytesOf(source);
}

const PackAsset* PackArchive::Find(AssetKind kind, std::string_view asset_name) const {
  for (const PackAsset& asset : assets) {
    if (asset.kind == kind && EqualsIgnoringCase(asset.name, asset_name)) return &asset;
  }
  return nullptr;
}

}  // namespace engine
