/*
 * Checks with a table of folders which one `DefaultDataDir` picks.
 */
#include "app/flags/flags.h"

#include <gtest/gtest.h>

namespace {

// Unset, empty and relative folders are passed over alike; with none left the path is empty. Just
// the XDG folder goes without `.local/share`.
TEST(DefaultDataDir, IsUnderTheFirstAbsoluteFolderOfXdgThenHomeThenTheAccount) {
  const struct {
    const char *xdg, *home, *account;
    std::filesystem::path expected;
  } cases[] = {
      {"/x", "/h", "/a", "/x/nubba"},
      {"", "/h", "/a", "/h/.local/share/nubba"},
      {"relative", nullptr, "/a", "/a/.local/share/nubba"},
      {nullptr, "", "/a", "/a/.local/share/nubba"},
      {nullptr, nullptr, nullptr, ""},
      {nullptr, "relative", "", ""},
  };
  for (const auto& [xdg, home, account, expected] : cases) {
    EXPECT_EQ(app::DefaultDataDir(xdg, home, account), expected)
        << (xdg ? xdg : "unset") << ", " << (home ? home : "unset") << ", " << (account ? account : "unset");
  }
}

}  // namespace
