/*
 * Runs a real app in each test and drives it through a robot, and in the last test through a
 * monkey as well, then checks what came of the touches. Small scenes written inline give the robot
 * something to find, and results are read from pixels, object positions, gesture handlers or the
 * text of the exception. The handlers are registered with the fixture and write to locals of the
 * test.
 */
#include "tests/play/robot.h"

#include <gmock/gmock.h>

#include "engine/all/register.h"
#include "engine/core/files.h"
#include "engine/window/offscreen.h"
#include "tests/play/monkey.h"
#include "tests/support/test_app.h"

namespace play {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RobotTest : public testing::Test, public Tracked {
 protected:
  TestApp app{RegisterEngine};
  // Must stay below the app: members are built in order and destroyed in reverse, so the robot
  // never outlives the app it was given.
  Robot robot{app.App()};
};

TEST_F(RobotTest, ItTapsTheUncoveredPartOfAButtonAndSeesTheResult) {
  // The sticker is half the switch's width and comes after it, so it lies over the switch's middle
  // and leaves only the rim for the tap.
  app.Write("Covered.scene.yaml", R"(objects:
    - {name: Main Camera, at: [0, 0, -10], with: {Camera: , ui.Router: }}
    - name: Canvas
      with: {ui.Canvas: }
      children:
        - {name: Light, active: false, with: {ui.Rect: {anchor: Fill}, ui.Image: }}
        - {name: Switch, with: {ui.Rect: {size: 200}, ui.Image: , ui.Button: {on_click: {on: ../Light, call: SetActive, with: true}}}}
        - {name: Sticker, with: {ui.Rect: {size: 100}, ui.Image: }})");
  app.Start("Covered");
  EXPECT_EQ(offscreen::Screenshot().Get({5, 5}), kBlack);
  robot.Tap("Canvas/Switch");

  const TemporaryFolder shots;
  robot.KeepShotsIn(shots.Path());
  robot.Shot("lit");
  // The first shot kept in the folder is numbered 001. The same pixel was black before the tap, so
  // white proves that the click made Light active.
  EXPECT_EQ(Bitmap::Decode(ReadFile(shots.Path() / "001-lit.png").value())->Get({5, 5}), kWhite);
}

TEST_F(RobotTest, ItDragsAndSwipesThroughTheRealInput) {
  app.StartWith(R"(
    - {name: Main Camera, at: [20, 0, -10], with: {Camera: }}
    - {name: Ball, at: [18, 1], with: {CircleCollider: {radius: 0.3, offset: [0, 3]}}})");
  const Ref<Object> ball = robot.Find("Ball");
  Swipe swiped = Swipe::None;
  gestures::OnSwipe() += {this, [&](Gesture& gesture) { swiped = gesture.swipe; }};
  gestures::OnDrag() += {this, [&](Gesture& gesture) {
                           if (gesture.Picked(*ball)) ball->SetPosition(gesture.WorldPoint());
                         }};

  // The collider's centre starts at (18, 4), three above the ball's own position, so the press has
  // to land there. The handler then puts the ball itself under the finger, which is why it ends at
  // (24, -2) without that offset.
  robot.Drag(ball, InWorld{{24, -2}});
  EXPECT_LT(glm::distance(ball->XY(), Vec2{24, -2}), 0.01f);
  robot.Swipe(Vec2{100, 100}, Swipe::Down);
  EXPECT_EQ(swiped, Swipe::Down);
}

TEST_F(RobotTest, ItSaysWhyItIsStuck) {
  app.StartWith(R"(
    - {name: Main Camera, at: [0, 0, -10], with: {Camera: }}
    - {name: Far, at: [30, 0]}
    - {name: Shy})");
  const Ref<Object> shy = robot.Find("Shy");
  // Found while it is still active, so that the tap below gets an object that is there but hidden,
  // not a name that finds nothing.
  shy->SetActive(false);
  EXPECT_THAT([&] { robot.Tap("Far"); }, ThrowsMessage<Stuck>(HasSubstr("Test/Far is off the screen")));
  EXPECT_THAT([&] { robot.Tap("Nobody"); }, ThrowsMessage<Stuck>(HasSubstr("\"Nobody\" is not there")));
  EXPECT_THAT([&] { robot.Tap(shy); }, ThrowsMessage<Stuck>(HasSubstr("Test/Shy is hidden")));
  EXPECT_THAT([&] { robot.UntilScene("Map", 1); }, ThrowsMessage<Stuck>(HasSubstr("for the scene Map, in Test")));
}

TEST_F(RobotTest, WhateverTheMonkeyDoesEachTouchEndsOnceAndTheNextTapCounts) {
  int fingers = 0, taps = 0;
  // A second start before the first has ended would make this 2, and a second end would take the
  // count below to -1.
  gestures::OnTouchStart() += {this, [&](Gesture&) { EXPECT_EQ(++fingers, 1); }};
  gestures::OnTouchUp() += {this, [&](Gesture&) { EXPECT_EQ(--fingers, 0); }};
  gestures::OnTap() += {this, [&](Gesture&) { ++taps; }};
  Monkey monkey(robot, 1);
  for (int burst = 0; burst < 200; ++burst) {
    for (int deed = 0; deed < 20; ++deed) monkey.Act();
    monkey.LetGo();
    ASSERT_EQ(input::TouchCount(), 0);
    // The monkey's own taps went through the same handler, so the count starts again before the
    // one tap that must register.
    taps = 0;
    robot.Tap(Vec2{10, 10});
    ASSERT_EQ(taps, 1);
  }
}

}  // namespace
}  // namespace play
