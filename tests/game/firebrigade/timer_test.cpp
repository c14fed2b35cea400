/*
 * Runs a countdown on a small scene of its own, a ring with a hand, and checks the share of time
 * left, the hand, the colour and the completion event.
 */
#include "game/firebrigade/timer.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/clock.h"
#include "tests/support/test_app.h"

using namespace engine;

namespace {

/// A ring outside the fire brigade's scene.
class TimerTest : public testing::Test {
 protected:
  TimerTest() {
    app.StartWith(R"(
- name: Ring
  with: {ui.Canvas: , ui.Image: {fill: Clockwise}, Timer: {sizeTime: 10, timerRing: ., arrow: ./Hand}}
  children: [{name: Hand}]
)");
    timer = FindFirst<Timer>();
    timer->OnComplete += {timer, [this] { ++completions; }};
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  Ref<Timer> timer;
  int completions = 0;
};

TEST_F(TimerTest, RunsOutOnceInGameTimeWhileTheHandGoesRoundClockwise) {
  timer->Restart();
  app.Wait(2.5f);
  clock::SetScale(0);
  app.Wait(5);
  // The 5 seconds at scale 0 don't count. With 2.5 of 10 seconds gone, 0.75 is left, the hand
  // stands at 0.75 * 360 = 270 degrees, and red has risen to 0.25.
  EXPECT_NEAR(timer->AmountFloat(), 0.75f, 0.01f);
  EXPECT_NEAR(timer->arrow->Angle(), 270, 2);
  EXPECT_NEAR(timer->timerRing->color.r, 0.25f, 0.01f);

  clock::SetScale(1);
  // 2.5 + 7.4 = 9.9 seconds, just short of ten. The next 2 pass the end and leave time for a wrong
  // second completion.
  app.Wait(7.4f);
  EXPECT_EQ(completions, 0);
  app.Wait(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(timer->timerRing->color, Color(1, 0, 0, 1));
}

TEST_F(TimerTest, StaysAsItIsOnceStopped) {
  timer->StopTimer();
  // Half of the 4 seconds pass before the stop, and the share must then stay at 0.5.
  timer->StartTimer(4);
  app.Wait(2);
  timer->StopTimer();
  app.Wait(5);
  EXPECT_NEAR(timer->AmountFloat(), 0.5f, 0.01f);
  EXPECT_EQ(timer->arrow->Angle(), 0) << "without Init the hand has no way to go";
  EXPECT_EQ(completions, 0);
}

}  // namespace
