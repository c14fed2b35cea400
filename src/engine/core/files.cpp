/*
 * Reads whole files up to a size limit and replaces files in one step. A write goes to a
 * neighbouring file first, which is synced, renamed over the target and made lasting by syncing
 * the folder; that order is what keeps the target whole through a crash. Failures travel as error
 * codes taken from `errno`, and descriptors close themselves on each way out.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Call it right after the failed call, before another can change `errno`. In a `return`, the code
// is built before the descriptor's destructor closes the file.
std::error_code LastError() { return {errno, std::generic_category()}; }

/// Closes on leaving the scope.
class Descriptor {
 public:
  explicit Descriptor(int value) : value_(value) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (value_ >= 0) close(value_);
  }

  int Get() const { return value_; }
  /// Closes now, which can report a failure of the last writes.
  std::error_code Close() { return close(std::exchange(value_, -1)) == 0 ? std::error_code{} : LastError(); }

 private:
  // Negative when there is nothing to close: the open failed, or `Close` has already handed the
  // number over, so that the destructor doesn't close it twice.
  int value_;
};

std::error_code WriteToDisk(const fs::path& file, std::string_view bytes) {
  Descriptor descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (descriptor.Get() < 0) return LastError();
  while (!bytes.empty()) {
    // May take only part of the bytes, so the loop drops what was written and goes on with the
    // rest. A call interrupted by a signal is simply repeated.
    const ssize_t written = write(descriptor.Get(), bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  // Must come before the caller's rename, or a crash could leave the new name on a file whose
  // contents never reached the disk.
  if (fdatasync(descriptor.Get()) != 0) return LastError();
  return descriptor.Close();
}

/// A rename is only lasting once the folder that holds the name is on the disk.
std::error_code SyncFolder(const fs::path& folder) {
  Descriptor descriptor(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.Get() < 0) return LastError();
  // Some file systems keep no folders of their own to sync.
  if (fsync(descriptor.Get()) != 0 && errno != EINVAL) return LastError();
  return {};
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t largest, std::error_code& error) {
  error.clear();
  // Without `O_NONBLOCK`, opening a named pipe that nobody writes to would hang here, before the
  // check for a plain file.
  Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (descriptor.Get() < 0 || fstat(descriptor.Get(), &status) != 0) {
    error = LastError();
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(status.st_size) > largest) {
    error = std::make_error_code(std::errc::file_too_large);
    return std::nullopt;
  }

  // The file may grow while it is read: what lies beyond the limit is never taken in.
  std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    // The buffer has one byte more than the reported size, so an unchanged file ends in a read of
    // 0 without growing it. With a limit of 100, a file of 100 bytes fits in 101; if it has grown
    // to fill all 101, it is refused.
    if (filled == bytes.size()) {
      if (bytes.size() > largest) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
      }
      bytes.resize(std::min<std::uintmax_t>(largest + 1, bytes.size() * 2));
    }
    const ssize_t count = read(descriptor.Get(), bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count > 0) {
      filled += static_cast<std::size_t>(count);
    } else if (errno != EINTR) {
      error = LastError();
      return std::nullopt;
    }
  }
  bytes.resize(filled);
  return bytes;
}

std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t largest) {
  std::error_code error;
  auto bytes = ReadFile(file, largest, error);
  // Other failures, such as a missing file, give an empty result without a warning.
  if (error == std::errc::file_too_large) {
    log::Warning("{} is passed over as damaged: it is larger than the {} bytes that such a file can hold",
                 file.string(), largest);
  }
  return bytes;
}

std::error_code WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return error;

  // In the same folder and so normally on the same file system, which a rename needs.
  const fs::path unfinished = fs::path(file) += ".unfinished";
  error = WriteToDisk(unfinished, bytes);
  if (!error) fs::rename(unfinished, file, error);
  // A separate code for the clean-up, so that the first error is the one returned.
  if (std::error_code ignored; error) {
    fs::remove(unfinished, ignored);
    return error;
  }
  return SyncFolder(file.parent_path());
}

}  // namespace engine
