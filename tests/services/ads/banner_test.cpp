/*
 * These cases check where the small banner stands, or that it is gone, while scenes change, fades
 * run and other things claim the screen. A robot plays the game through taps and waits, and
 * Banner() is expected to be Undefined while the banner is hidden. The scene's rule is the
 * starting point; an override, a replaced policy or a component in the scene then takes its place.
 */
#include "engine/core/screen.h"
#include "engine/device/services/scene_banner.h"
#include "engine/physics/queries.h"
#include "framework/ui/get_screen.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "game/shell/small_banner_lifecycle.h"
#include "tests/services/ads/ads_fixture.h"

namespace Qor {
namespace {

using enum BannerPosition;
using SmallBanner = AdsFixture;

TEST_F(SmallBanner, FollowsEachScenesRuleAndHidesDuringFades) {
  app.Start();
  // The two looks, at 4.5 and 5.5 seconds, bracket the moment when the banner first appears after
  // a cold start.
  robot.Wait(4.5f);
  EXPECT_EQ(Banner(), Undefined);
  robot.Wait(1);
  EXPECT_EQ(Banner(), BottomLeft);

  robot.Tap("Door");
  EXPECT_EQ(Banner(), Undefined);
  // Map is in full view here, so the missing banner comes from the scene's rule and not from the
  // fade.
  robot.UntilUncovered("Map");
  EXPECT_EQ(Banner(), Undefined);
  GoOnTo("GameForest");
  EXPECT_EQ(Banner(), BottomCenter);
}

TEST_F(SmallBanner, AnOverrideLastsUntilTheNextFadeBegins) {
  Start();
  robot.Tap("Lift");
  EXPECT_EQ(Banner(), TopCenter);

  robot.Tap("Door");
  // Map by its own rule shows none, so BottomRight after the fade can only come from this call.
  SceneLoader::OverrideBannerSettings(true, BottomRight);
  EXPECT_EQ(Banner(), Undefined) << "it waits for the end of the fade";
  robot.UntilUncovered("Map");
  EXPECT_EQ(Banner(), BottomRight);

  AdsManager::HideSmallBanner();
  EXPECT_EQ(Banner(), Undefined);
  GoOnTo("GameForest");
  EXPECT_EQ(Banner(), BottomCenter);
}

TEST_F(SmallBanner, GivesWayToTheQuitQuestionAndToFullscreenAds) {
  Start();
  robot.Back();
  // Even an explicit refresh must not bring the banner back while the question is open.
  AdsManager::RefreshSmallBannerForCurrentScene();
  EXPECT_EQ(Banner(), Undefined);
  robot.Wait(1);
  robot.Tap(engine::Vec2{20, 700});
  // The banner returns between 0.3 and 0.6 seconds after the tap, not at once.
  robot.Wait(0.3f);
  EXPECT_EQ(Banner(), Undefined);
  robot.Wait(0.3f);
  EXPECT_EQ(Banner(), BottomLeft);

  AdsManager::ShowRewardedVideoAd();
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  CloseAd();
  EXPECT_EQ(Banner(), BottomLeft);
}

TEST_F(SmallBanner, InTheFireBrigadeItAsksEachLayout) {
  struct Layouts final : engine::Tracked, ADS::IBannerLayouts {
    bool IsBannerVisibleForCurrent() const override { return on_the_road; }
    BannerPosition GetBannerPositionForTarget() const override { return TopRight; }
    bool on_the_road = false;
  } layouts;

  Start();
  SceneLoader::SwitchToScene(Scenes::game);
  robot.UntilUncovered("game");
  EXPECT_EQ(Banner(), Undefined) << "nobody answers yet";

  *ADS::SmallBannerLifecycle::gameLayouts = &layouts;
  for (const bool on_the_road : {true, false}) {
    layouts.on_the_road = on_the_road;
    // A plain bool tells nobody that it changed, so a fade within the same scene makes the rule be
    // asked again.
    SceneLoader::SimulateTransition([] {}, false);
    robot.UntilUncovered("game");
    EXPECT_EQ(Banner(), on_the_road ? TopRight : Undefined);
  }
}

TEST_F(SmallBanner, ANewPolicyTakesOverAndMayKeepItDuringFades) {
  // Only the position during a fade is replaced. The rest is inherited, and the base puts Map at
  // BottomCenter, where the game's usual policy shows none.
  struct Steady final : ADS::SmallBannerAdLifecycle {
    BannerPosition GetPositionOnScreenFade() const override { return TopLeft; }
  };

  Start();
  AdsManager::SetBannerLifecycle(std::make_shared<Steady>());
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  robot.Tap("Door");
  EXPECT_EQ(Banner(), TopLeft);
  robot.UntilUncovered("Map");
  EXPECT_EQ(Banner(), BottomCenter);
  EXPECT_EQ(app.Claim("Ordered Views"), 0);
}

TEST_F(SmallBanner, ThePolicyLeavesItToAScenesOwnComponent) {
  app.Start();
  robot.UntilUncovered("MainMenu");
  robot.Find("Door")->Add<engine::SceneBanner>();
  robot.Wait(5);
  // The manager shows nothing of its own, so the position read next comes from the component.
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  EXPECT_EQ(Banner(), BottomCenter);
}

TEST_F(SmallBanner, ItsColliderCoversItForAsLongAsItShows) {
  const auto is_shielded = [](engine::Vec2 pixel) {
    return !engine::physics::CollidersAt(engine::Vec2(GetScreen::ScreenToWorldPoint({pixel, 0}))).empty();
  };

  Start();
  const engine::Box banner = Service().BannerBox();
  EXPECT_TRUE(is_shielded(banner.min + 1.f));
  // The shield reaches slightly past the banner: for one 100 pixels high, a point 5 pixels beyond
  // the corner is covered and one 15 pixels beyond is not.
  EXPECT_TRUE(is_shielded(banner.max + 0.05f * banner.Size().y));
  EXPECT_FALSE(is_shielded(banner.max + 0.15f * banner.Size().y));
  AdsManager::HideSmallBanner();
  EXPECT_FALSE(is_shielded(banner.min + 1.f));
}

}  // namespace
}  // namespace Qor
