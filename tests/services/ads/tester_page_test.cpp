/*
 * These cases work the hidden page for testers as a person would, by tapping its captions. The
 * constructor opens the page from the main menu before each case. The cases then check that its
 * buttons move the banner and show ads, and that the page keeps clear of the banner.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/core/qor_settings.h"
#include "tests/services/ads/ads_fixture.h"

namespace Qor {
namespace {

namespace ui = engine::ui;
using enum BannerPosition;

class TesterPage : public AdsFixture {
 protected:
  TesterPage() {
    Start();
    // The page opens after six taps in the corner and the access code, entered key by key.
    for (int tap = 0; tap < 6; ++tap) robot.Tap("Corner");
    robot.Tap("InputField");
    for (const char key : QorSettings::settings().access_code) robot.Tap(fmt::format("Keys/{}", key));
    robot.Tap(Caption("Enter"));
    robot.Frames(10);
  }

  // Finds an object by the text it shows. An empty result counts as false, so the cases also use
  // it to check that a caption is on screen.
  static engine::Ref<engine::Object> Caption(std::string_view caption) {
    for (const auto& text : engine::FindAll<ui::Text>()) {
      if (text->text == caption) return &text->GetObject();
    }
    return {};
  }

  void Scroll(float pixels_up) {
    // The drag is centred on a height of 360: Scroll(400) goes from 160 to 560, and Scroll(-400)
    // the other way.
    robot.Drag(engine::Vec2{900, 360 - pixels_up / 2}, engine::Vec2{900, 360 + pixels_up / 2});
    robot.Wait(2);
  }

  /// The shares of the screen's height between which the page lies.
  static engine::Vec2 Band() {
    const engine::Box anchors = engine::FindFirst<ui::ScrollView>()->GetRect().Anchors();
    return {anchors.min.y, anchors.max.y};
  }
};

TEST_F(TesterPage, MovesTheBannerAndTheFreeBandUntilItIsClosed) {
  // The banner at the bottom takes 0.17 of the height. Once it is at the top, the page gets 0 to
  // 0.83 instead.
  EXPECT_EQ(Band(), engine::Vec2(0.17f, 1));
  Scroll(400);
  robot.Tap(Caption("Ad Right"));
  EXPECT_EQ(Banner(), BottomRight);
  robot.Tap(Caption("Ad Bot|Top"));
  EXPECT_EQ(Banner(), TopRight);
  EXPECT_EQ(Band(), engine::Vec2(0, 0.83f));
  robot.Wait(1);
  robot.Tap(Caption("Banner"));
  EXPECT_EQ(Banner(), Undefined);

  Scroll(-400);
  robot.Tap(Caption("Close"));
  robot.UntilScene("MainMenu");
  robot.Wait(1.1f);
  EXPECT_EQ(Banner(), BottomLeft);
  EXPECT_FALSE(AdsManager::IsInterstitialReady()) << "the interval is back, and has begun anew";
}

TEST_F(TesterPage, ShowsAdsOnDemandAndTellsHowTheyEnded) {
  robot.Tap(Caption("Interstitial"));
  CloseAd();
  EXPECT_TRUE(Caption("Last Interstitial: StandIn(kite)"));

  robot.Tap(Caption("Rewarded"));
  robot.Wait(engine::Ads::kRewardSeconds + 1);
  CloseAd();
  EXPECT_TRUE(Caption("Reward received"));

  robot.Wait(1);
  robot.Tap(Caption("Rewarded"));
  // Closed at once this time, too early for the reward.
  CloseAd();
  EXPECT_TRUE(Caption("Reward failed"));
}

}  // namespace
}  // namespace Qor
