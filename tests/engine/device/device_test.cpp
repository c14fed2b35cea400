/*
 * Checks what the simulated device reports about itself and the screen, which links it opens, and
 * the digest and GUID helpers beside it. Each test runs an app of its own, because
 * Device::Current() answers for the running one. A changed profile takes hold through Restart().
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/device/digest.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

TEST(Device, TheProfileDecidesWhatIsMobileAndOnline) {
  TestApp app;
  EXPECT_FALSE(Device::Current().IsMobile() || Device::Current().IsOnline());
  app.Settings().device = "phone";
  app.Restart();
  EXPECT_TRUE(Device::Current().IsMobile() && Device::Current().IsOnline());
  app.Settings().device = "tablet";
  app.Restart();
  // An unknown profile lets Restart() through and throws when the device is first asked for.
  EXPECT_THROW(Device::Current(), std::invalid_argument);
}

TEST(Device, LocalesGiveTheStoredLanguageNumbers) {
  // The part after "." or "@" does not count. Number 42 is shared by languages without one of
  // their own, so Hindi and Filipino differ just in name, and "C" has no name.
  const struct {
    const char* locale;
    int number;
    const char* name;
  } cases[] = {{"en", 10, "English"},
               {"ru_RU.UTF-8", 30, "Russian"},
               {"uk_UA@euro", 38, "Ukrainian"},
               {"zh", 6, "Chinese"},
               {"zh_TW", 41, "ChineseTraditional"},
               {"hi_IN", 42, "Hindi"},
               {"fil_PH", 42, "Filipino"},
               {"C.UTF-8", 42, ""}};
  for (const auto& [locale, number, name] : cases) {
    const TestApp app([](Registry&) {}, {.language = locale});
    EXPECT_EQ(static_cast<int>(Device::Current().Language()), number) << locale;
    EXPECT_EQ(LanguageNameInEnglish(Device::Current().language), name);
  }
}

TEST(Device, SafeAreaAndOrientationFollowTheScreen) {
  const TestApp app;
  Device::Current().unsafe_margins = {.left = 80, .right = 10, .top = 20};
  EXPECT_EQ(Device::Current().GetOrientation(), Orientation::LandscapeLeft);
  screen::Resize({600, 800});
  // The margins outlast the resize. With y upwards the top margin lowers the upper edge: 800 - 20
  // = 780, and 600 - 10 = 590 on the right.
  EXPECT_EQ(Device::Current().SafeArea(), (Box{{80, 0}, {590, 780}}));
  EXPECT_EQ(Device::Current().GetOrientation(), Orientation::Portrait);
}

TEST(Device, AWidePhoneHasACutOutOnTheLeft) {
  TestApp app([](Registry&) {}, {.device = "phone"});
  // 1600 / 720 is about 2.2, wider than 2:1, so 60 pixels are lost on the left. An upright screen
  // loses none.
  const std::pair<Pixels, Box> cases[] = {
      {{1600, 720}, {{60, 0}, {1600, 720}}},
      {{1440, 720}, {{0, 0}, {1440, 720}}},  // 2:1 is not wider
      {{1280, 720}, {{0, 0}, {1280, 720}}},
      {{720, 1600}, {{0, 0}, {720, 1600}}},
  };
  for (const auto& [size, safe] : cases) {
    screen::Resize(size);
    EXPECT_EQ(Device::Current().SafeArea(), safe) << size.x;
  }
  screen::Resize({1600, 720});
  Device::Current().unsafe_margins.left = 100;
  // Cut-out and margin are not added up: 60 and 100 give 100, not 160.
  EXPECT_EQ(Device::Current().SafeArea().min.x, 100);

  app.Settings().device = "desktop";
  app.Restart();
  screen::Resize({1600, 720});
  EXPECT_EQ(Device::Current().SafeArea().min.x, 0);
}

TEST(Device, OpensOnlyWebStoreAndMailLinks) {
  const TestApp app;
  // The scheme is matched in either case, and an accepted link is noted as it was written. Refused
  // ones are passed over without an exception.
  for (const char* link : {"HTTPS://a.test/", "", "/bin/sh", "file:///x", "--help", "market://details?id=a"}) {
    Device::Current().OpenLink(link);
  }
  EXPECT_THAT(Device::Current().opened_links, testing::ElementsAre("HTTPS://a.test/", "market://details?id=a"));
}

TEST(Digest, Md5IsTheStandardOneAndAGuidFollowsTheSeed) {
  EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  TestApp app;
  const std::string first = NewGuid();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), first);
  // A restart begins the random sequence again, so the first GUID returns.
  app.Restart();
  EXPECT_EQ(NewGuid(), first);
}

}  // namespace
}  // namespace engine
