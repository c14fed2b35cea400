/*
 * Checks when the game counts as paused: by its own call, by going to the background, or both at
 * once. The fixture subscribes to the pause event, so the diary holds one word for each change
 * that was announced.
 */
#include "engine/audio/listener.h"
#include "engine/core/phase.h"
#include "framework/core/ads_interop.h"
#include "framework/core/pause_manager.h"
#include "tests/framework/core/core_fixture.h"

namespace Qor {
namespace {

class Pause : public CoreFixture {
 protected:
  Pause() {
    app.StartWith("[]");
    PauseManager::OnPause() += {&owner, [this](bool paused) { diary += paused ? "paused " : "resumed "; }};
  }

  static void LeaveAndReturn() {
    engine::life::SetBackground(true);
    engine::life::SetBackground(false);
  }
};

TEST_F(Pause, TheBackgroundPausesUnlessAnAdIsShowing) {
  LeaveAndReturn();
  EXPECT_EQ(TakeDiary(), "paused resumed ");
  ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
  LeaveAndReturn();
  EXPECT_EQ(diary, "");
}

TEST_F(Pause, TheGamesPauseOutlastsTheBackgroundAndResumesAtNormalSpeed) {
  engine::clock::SetScale(2);
  PauseManager::SetPause(true);
  // Pausing again announces nothing, and neither does the trip to the background that follows: the
  // diary ends with a single "paused".
  PauseManager::SetPause(true);
  LeaveAndReturn();
  app.Wait(1);
  EXPECT_EQ(engine::clock::Time(), 0);
  EXPECT_TRUE(engine::listener::IsPaused());

  PauseManager::TogglePause();
  app.Wait(1);
  // The scale was 2 before the pause, but resuming sets 1 and does not restore it.
  EXPECT_EQ(engine::clock::Scale(), 1);
  EXPECT_FALSE(engine::listener::IsPaused());
  EXPECT_EQ(diary, "paused resumed ");
}

TEST_F(Pause, OverridesWhoeverRaisesTheTimeScale) {
  PauseManager::SetPause(true);
  app.Frames(5);
  // Other code raises the scale during the pause; within three frames it is back at 0.
  engine::clock::SetScale(1);
  app.Frames(3);
  EXPECT_EQ(engine::clock::Scale(), 0);
}

}  // namespace
}  // namespace Qor
