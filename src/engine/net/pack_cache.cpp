/*
 * Keeps downloaded packs on disk, with one folder for each file name and one file in it for each
 * version. The public functions find their paths through FolderOf and FileOf, so a change to
 * either leaves earlier entries unreachable.
 */
#include "engine/net/pack_cache.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/device/digest.h"

namespace engine::pack_cache {
namespace {

namespace fs = std::filesystem;

// Drops the query, the fragment and the folders, then ignores case: "/x/Pack?v=2" and "pack" share
// a folder. Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the whole
// name.
fs::path FolderOf(std::string_view address) {
  const std::string_view path = address.substr(0, address.find_first_of("?#"));
  return Run::Current().Settings().data_dir / "packs" / Md5(ToLower(path.substr(path.rfind('/') + 1)));
}

fs::path FileOf(std::string_view address, PackHash version) { return FolderOf(address) / version.Text(); }

void Remove(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  if (error) log::Warning("cannot remove {}: {}", path.string(), error.message());
}

}  // namespace

bool Has(std::string_view address, PackHash version) {
  std::error_code missing;
  return fs::is_regular_file(FileOf(address, version), missing);
}

std::optional<std::string> Read(std::string_view address, PackHash version) {
  return ReadFile(FileOf(address, version));
}

void Write(std::string_view address, PackHash version, std::string_view bytes) {
  if (const auto error = WriteFileAtomically(FileOf(address, version), bytes)) {
    log::Warning("cannot cache {}: {}", address, error.message());
  }
}

void Evict(std::string_view address, PackHash version) { Remove(FileOf(address, version)); }

void EvictAllVersions(std::string_view address) { Remove(FolderOf(address)); }

void EvictOtherVersions(std::string_view address, PackHash kept) {
  std::error_code missing;
  // If the folder cannot be opened, `missing` takes the error and the loop has nothing to visit.
  for (const auto& entry : fs::directory_iterator(FolderOf(address), missing)) {
    if (entry.path().filename() != kept.Text()) Remove(entry.path());
  }
}

}  // namespace engine::pack_cache
