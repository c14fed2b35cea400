/*
 * Runs the game as on a phone and checks its ads: a banner at the bottom left of the menu, then a
 * full screen on the way to the map, which pauses the game until it is gone and leaves no banner
 * behind.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "framework/core/pause_manager.h"
#include "services/ads/ads_manager.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace Qor {
namespace {

TEST(AdPolicy, TheMenuHasABannerAndTheMapAnInterstitial) {
  TestApp app(&app::RegisterGame, {.device = "phone"});
  play::Robot robot(app.App());
  app.Start();
  robot.Wait(36);
  EXPECT_TRUE(play::FindActive("Ad Banner"));
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomLeft);

  robot.Tap("Play");
  robot.Find("Ad Screen");
  EXPECT_TRUE(PauseManager::IsPaused());
  robot.UntilUncovered("Map");
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(play::FindActive("Ad Banner"));
}

}  // namespace
}  // namespace Qor
