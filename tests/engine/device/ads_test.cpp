/*
 * Plays the ads of a simulated phone through a robot that taps and presses Back, then compares the
 * order of what listeners heard. The fixture sends ad events and taps on a full-screen game button
 * into one list, so a test can tell whether a touch reached the ad or the game behind it. Heard()
 * runs three frames, then returns the list and empties it, so an expectation covers just the time
 * since the one before. The number after "seen" keeps rising through a test, across kinds. The
 * last test uses no fixture and runs on the default device.
 */
#include "engine/device/services/ads.h"
#include "engine/device/services/store.h"

#include <gmock/gmock.h>

#include "engine/all/register.h"
#include "engine/core/phase.h"
#include "engine/device/device.h"
#include "engine/input/picking.h"
#include "engine/ui/control.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public testing::Test {
 protected:
  AdsTest() {
    app.Write("Other.scene.yaml", "objects: []");
    // The button fills the screen, so a touch that no ad takes is heard as "game".
    app.StartWith(R"([{name: Game, with: {ui.Router: , ui.Canvas: {order: 32766}}, children: [
      {name: Button, with: {ui.Rect: {anchor: Fill}, ui.Image: , ui.Button: }}]}])");
    FindFirst<ui::Button>()->on_click += {WholeRun(), [this] { heard.push_back("game"); }};
    ads.on_impression +=
        {WholeRun(), [this](const AdImpression& seen) { Hear(fmt::format("seen {}", seen.depth), seen.kind); }};
    ads.on_show_failed += {WholeRun(), [this](AdKind kind, const std::string&) { Hear("failed", kind); }};
    ads.on_clicked += {WholeRun(), [this](AdKind kind) { Hear("clicked", kind); }};
    ads.on_closed += {WholeRun(), [this](AdKind kind) { Hear("closed", kind); }};
    ads.on_reward += {WholeRun(), [this] { heard.push_back("reward"); }};
    // Comes after the listeners, so that nothing set off by starting goes unheard.
    ads.Start(ads.OfferedKinds());
  }

  void Hear(const std::string& what, AdKind kind) { heard.push_back(what + " " + NameOf(kind)); }
  std::vector<std::string> Heard() {
    app.Frames(3);
    return std::exchange(heard, {});
  }
  void ShowWhenReady(AdKind kind) {
    robot.Until(
        "an ad", [&] { return ads.IsReady(kind); }, 40);
    ads.Show(kind);
  }

  // Declared before `app` and so destroyed after it: listeners that captured `this` have a live
  // list for as long as the app exists.
  std::vector<std::string> heard;
  TestApp app{RegisterEngine, {.device = "phone"}};
  play::Robot robot{app.App()};
  Ads& ads = Ads::Current();
};

TEST_F(AdsTest, AnInterstitialCoversAPausedGameUntilItIsClosedAndThenWaitsItsInterval) {
  clock::SetScale(0);
  ShowWhenReady(AdKind::Interstitial);
  // Reads the list directly because Heard() would run frames: Show has returned without calling a
  // listener yet.
  EXPECT_THAT(heard, IsEmpty());
  robot.Find("Ad Screen");
  robot.Tap(Vec2{30, 300});
  robot.Tap("Ad Close");
  EXPECT_THAT(Heard(), ElementsAre("seen 1 Interstitial", "clicked Interstitial", "closed Interstitial"));

  // The same point gave "clicked" while the ad was up and reaches the game now.
  robot.Tap(Vec2{30, 300});
  EXPECT_THAT(Heard(), ElementsAre("game"));
  robot.Wait(28);
  EXPECT_FALSE(ads.IsReady(AdKind::Interstitial));
  // Dropping the interval makes the ad ready with no further frame, so it was loaded and just the
  // interval held it back.
  ads.settings.interstitial_interval = 0;
  EXPECT_TRUE(ads.IsReady(AdKind::Interstitial));
}

TEST_F(AdsTest, ARewardedAdPaysOnceAndOnlyWhenWatchedThroughAlsoAcrossALoadWithNoEventSystem) {
  clock::SetScale(0);
  ShowWhenReady(AdKind::Rewarded);
  // One second short of the reward, so closing pays nothing.
  robot.Wait(Ads::kRewardSeconds - 1);
  robot.Tap("Ad Close");
  EXPECT_THAT(Heard(), ElementsAre("seen 1 Rewarded", "closed Rewarded"));

  ShowWhenReady(AdKind::Rewarded);
  robot.Find("Ad Screen");
  // The new scene has no objects at all, yet the ad must survive the load and its close button
  // must still work. Waiting three times the reward length shows that it pays once.
  scenes::Load("Other");
  robot.Wait(3 * Ads::kRewardSeconds);
  robot.Tap("Ad Close");
  EXPECT_THAT(Heard(), ElementsAre("seen 2 Rewarded", "reward", "closed Rewarded"));
}

TEST_F(AdsTest, TheBackKeyClosesAFullScreenAdAndTheGameNeverHearsThatPress) {
  OnPhase(Phase::Frames) += {WholeRun(), [this] {
                               if (input::WentDown(Key::Back)) heard.push_back("game back");
                             }};
  ads.SetBannerOn(true);
  robot.Find("Ad Banner");
  robot.Back();
  EXPECT_THAT(Heard(), ElementsAre("seen 1 Banner", "game back"));
  ads.SetBannerOn(false);

  for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    ShowWhenReady(kind);
    robot.Find("Ad Screen");
    robot.Back();
    EXPECT_FALSE(play::FindActive("Ad Screen"));
    // The first press closed the ad, so this one goes to the game: two presses, one "game back"
    // for each kind.
    robot.Back();
  }
  EXPECT_THAT(Heard(), ElementsAre("seen 2 Interstitial", "closed Interstitial", "game back", "seen 3 Rewarded",
                                   "closed Rewarded", "game back"));

  // The one in front hears it first.
  ads.settings.interstitial_interval = 0;
  // Three presses for three layers: the first closes the review sheet, the second the ad beneath
  // it, and the third is the game's.
  ShowWhenReady(AdKind::Interstitial);
  robot.Find("Ad Screen");
  StoreReview::Current().Ask({}, {});
  robot.Find("Review Sheet");
  robot.Back();
  EXPECT_FALSE(play::FindActive("Review Sheet"));
  EXPECT_TRUE(play::FindActive("Ad Screen"));
  robot.Back();
  robot.Back();
  EXPECT_THAT(Heard(), ElementsAre("seen 4 Interstitial", "closed Interstitial", "game back"));
}

TEST_F(AdsTest, EveryShowEndsInClosedOrFailed) {
  ads.Show(AdKind::Banner);
  EXPECT_THAT(Heard(), ElementsAre("failed Banner"));

  ShowWhenReady(AdKind::Rewarded);
  // A second ad is refused while one is up, not queued. Destroying the first from outside must
  // still report it as closed.
  ads.Show(AdKind::Interstitial);
  robot.Find("Ad Screen")->Destroy();
  EXPECT_THAT(Heard(), ElementsAre("seen 1 Rewarded", "failed Interstitial", "closed Rewarded"));

  ads.health = ServiceHealth::Failing;
  int failed_loads = 0;
  ads.on_load_failed +=
      {WholeRun(), [&](AdKind kind, const std::string&) { failed_loads += kind == AdKind::Interstitial; }};
  // This ad became ready before the failure can matter to it, so it is the show that fails.
  // Loading is then retried without a call from here, and fails twice in the wait below.
  ShowWhenReady(AdKind::Interstitial);
  robot.Wait(7);
  EXPECT_THAT(Heard(), ElementsAre("failed Interstitial"));
  EXPECT_EQ(failed_loads, 2);
  ads.health = ServiceHealth::Working;
  robot.Until("a new ad", [&] { return ads.IsReady(AdKind::Interstitial); });
}

TEST_F(AdsTest, TheBannerTakesTouchesOnlyInItsBoxInsideTheSafeArea) {
  Device::Current().unsafe_margins.right = 60;
  ads.SetBannerPosition(BannerPosition::TopRight);
  // Undefined leaves the earlier choice of TopRight in force.
  ads.SetBannerPosition(BannerPosition::Undefined);
  ads.SetBannerOn(true);
  robot.Find("Ad Banner");
  const Box box = ads.BannerBox();
  // The right edge at 1220 leaves the margin of 60 free, and y runs upwards, so the top is at 720.
  EXPECT_EQ(box, (Box{{820, 656}, {1220, 720}}));
  robot.Tap(box.min + 2.f);
  robot.Tap(box.min - 2.f);
  EXPECT_THAT(Heard(), ElementsAre("seen 1 Banner", "clicked Banner", "game"));

  // A banner left on counts another impression in this time. Once off, it counts none in a longer
  // wait and gives its box back to the game.
  robot.Wait(30);
  ads.SetBannerOn(false);
  robot.Wait(40);
  robot.Tap(box.Center());
  EXPECT_THAT(Heard(), ElementsAre("seen 2 Banner", "game"));
}

TEST(DesktopAds, NothingEverLoadsAndNothingIsLockedBehindAnAd) {
  TestApp app(RegisterEngine);
  Ads& ads = Ads::Current();
  EXPECT_NE(ads.OfferedKinds(), 0);
  EXPECT_FALSE(ads.OfferedKinds() & AdKindBit(AdKind::Rewarded));
  // Sets the bit of every kind, including Rewarded, which is not offered here.
  ads.Start(~0);
  ads.SetBannerOn(true);
  app.Wait(10);
  for (const AdKind kind : ValuesOf<AdKind>()) EXPECT_FALSE(ads.IsReady(kind));
  EXPECT_FALSE(FindObject("Ad Banner"));
}

}  // namespace
}  // namespace engine
