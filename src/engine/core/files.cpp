#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code WriteToDisk(const fs::path& file, std::string_view bytes) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return {errno, std::generic_category()};

  int error = 0;
  while (!bytes.empty() && !error) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (!error && fdatasync(descriptor) != 0) error = errno;
  if (close(descriptor) != 0 && !error) error = errno;
  return {error, std::generic_category()};
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::error_code WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return error;

  const fs::path unfinished = fs::path(file) += ".unfinished";
  error = WriteToDisk(unfinished, bytes);
  if (!error) fs::rename(unfinished, file, error);
  if (std::error_code ignored; error) fs::remove(unfinished, ignored);
  return error;
}

}  // namespace engine
