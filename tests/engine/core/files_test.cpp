/*
 * Checks that a saved file is put in place by a rename followed by a sync of its folder, and that
 * reading refuses what is too large, missing or not a plain file. The program defines its own
 * `rename` and `fsync`, which note each call in `calls` while `watching` is set and then pass it
 * on to the C library. The first test turns that on around two writes and compares the whole list,
 * so an extra call or another order fails it.
 */
#include "engine/core/files.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

/// The renames and folder syncs of this process, in order, while `watching`.
bool watching = false;
std::vector<std::string> calls;

// Reads the link that Linux keeps for an open descriptor, such as /proc/self/fd/5. On an error the
// result is an empty string and nothing is thrown, since the caller is a C function.
std::string PathOf(int descriptor) {
  std::error_code unknown;
  return fs::read_symlink(fs::path("/proc/self/fd") / std::to_string(descriptor), unknown).string();
}

}  // namespace

// Stand in front of the C library's, for this program only.
extern "C" int rename(const char* from, const char* to) {
  // RTLD_NEXT finds the definition after this one; calling `rename` by name here would recurse
  // without end.
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  if (watching) calls.push_back("rename to " + std::string(to));
  return real(from, to);
}

extern "C" int fsync(int descriptor) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (watching) calls.push_back("sync " + PathOf(descriptor));
  return real(descriptor);
}

namespace engine {
namespace {

TEST(Files, AReplacedFileLastsOnceItsFolderIsSynced) {
  const TemporaryFolder folder;
  const fs::path file = folder.Path() / "saved";
  watching = true;
  ASSERT_FALSE(WriteFileAtomically(file, "old"));
  ASSERT_FALSE(WriteFileAtomically(file, "new"));
  watching = false;
  // The descriptor's link has symbolic links resolved, so the folder is made canonical to match
  // it; `rename` notes the path just as it was given.
  const std::string rename = "rename to " + file.string(), sync = "sync " + fs::canonical(folder.Path()).string();
  EXPECT_EQ(calls, (std::vector{rename, sync, rename, sync}));
  EXPECT_EQ(ReadFile(file), "new");
}

TEST(Files, AFileIsReadOnlyWhenItIsAPlainOneWithinItsLimit) {
  const TemporaryFolder folder;
  const fs::path file = folder.Path() / "file", pipe = folder.Path() / "pipe";
  std::ofstream(file) << "0123456789";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // no writer: reading it would wait for ever
  const struct {
    fs::path file;
    std::uintmax_t largest;
    std::errc error;
  } cases[] = {{file, 10, {}},
               {file, 9, std::errc::file_too_large},
               {folder.Path() / "missing", 10, std::errc::no_such_file_or_directory},
               {folder.Path(), 10, std::errc::is_a_directory},
               {pipe, 10, std::errc::invalid_argument}};
  for (const auto& [path, largest, expected] : cases) {
    std::error_code error;
    const auto bytes = ReadFile(path, largest, error);
    // `std::errc{}` is zero and stands for success, so that case asks for no error at all.
    EXPECT_TRUE(expected == std::errc{} ? !error : error == expected) << path << " " << largest << ": " << error;
    EXPECT_EQ(bytes, error ? std::nullopt : std::optional<std::string>("0123456789")) << path;
  }
}

}  // namespace
}  // namespace engine
