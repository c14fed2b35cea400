/*
 * Feeds raw finger, mouse, key and text events and checks what a game sees of them in each frame.
 * Events that arrive between two frames are queued and spread out, so that a press and its release
 * never share a frame. Of several fingers one is the pointer, and the tests settle when another
 * may replace it. Watch runs the given number of frames and describes the pointer in each as text.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/phase.h"
#include "engine/input/feed.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using namespace input::feed;

class InputTest : public testing::Test {
 protected:
  /// The pointer in each of the next frames, as its phase and x.
  std::string Watch(int frames) {
    std::string seen;
    while (frames-- > 0) {
      app.Frames();
      const auto& touch = input::Pointer();
      seen += touch ? fmt::format("{} {}, ", NameOf(touch->phase), touch->position.x) : "none, ";
    }
    // Cuts the comma and space after the last entry.
    return seen.substr(0, seen.size() - 2);
  }

  TestApp app;
};

TEST_F(InputTest, NoStepOfQuickTapsAndDragsIsLost) {
  FingerDown({10, 0});
  FingerUp();
  FingerDown({20, 0});
  FingerMove({60, 0});
  FingerMove({90, 0});
  FingerUp();
  // Six events come before the first frame. Press and release keep frames of their own, while the
  // two moves merge into one, with a delta of 90 - 20 = 70.
  EXPECT_EQ(Watch(4), "Began 10, Ended 10, Began 20, Moved 90");
  EXPECT_EQ(input::Pointer()->delta, Vec2(70, 0));
  EXPECT_EQ(Watch(2), "Ended 90, none");
}

TEST_F(InputTest, ThePointerKeepsItsPlaceAfterReleaseAndFollowsAHoveringMouse) {
  FingerDown({10, 20});
  FingerUp();
  // Queued behind the tap, so it shows in the third frame. Until then the position stays where the
  // finger was lifted, and in the frame of the release that finger still counts.
  Hover({300, 400});
  app.Frames();
  EXPECT_TRUE(input::PointerWentDown() && input::PointerIsHeld());
  app.Frames();
  EXPECT_TRUE(input::PointerWentUp() && !input::PointerIsHeld());
  EXPECT_EQ(input::PointerPosition(), Vec2(10, 20));
  EXPECT_EQ(input::TouchCount(), 1);
  app.Frames();
  EXPECT_EQ(input::PointerPosition(), Vec2(300, 400));
  EXPECT_EQ(input::TouchCount(), 0);
}

TEST_F(InputTest, NoOtherFingerStealsADragThatHasPaused) {
  FingerDown({10, 0});
  // Having moved, this finger keeps the pointer however long it then rests, against both a drag
  // and a tap by others.
  FingerMove({100, 0});
  app.Wait(2);
  FingerDown({500, 0}, 1);
  FingerMove({700, 0}, 1);
  FingerDown({800, 0}, 2);
  FingerUp(2);
  EXPECT_EQ(Watch(2), "Stationary 100, Stationary 100");
  EXPECT_EQ(input::TouchCount(), 2);

  // Finger 1 is still down and moving but does not inherit the pointer. The new press of finger 2
  // gets it.
  FingerUp();
  FingerMove({900, 0}, 1);
  FingerDown({30, 0}, 2);
  EXPECT_EQ(Watch(3), "Ended 100, Began 30, Stationary 30");
}

TEST_F(InputTest, ARestingFingerDoesNotEndAHold) {
  FingerDown({10, 0});
  app.Wait(1);
  FingerDown({500, 0}, 1);
  // Three units are too few for a drag, and a second on the screen is too long for a tap, so the
  // first finger keeps its hold.
  FingerMove({503, 0}, 1);
  app.Wait(1);
  FingerUp(1);
  EXPECT_EQ(Watch(2), "Stationary 10, Stationary 10");
}

TEST_F(InputTest, AFingerThatRestedFirstBlocksNeitherDragsNorTaps) {
  FingerDown({10, 0});
  app.Wait(1);
  FingerDown({500, 0}, 1);
  FingerMove({600, 0}, 1);
  FingerUp(1);
  // The resting finger is canceled, not ended, so it makes no tap. The other finger's touch is
  // then played from its start at 500, with nothing lost.
  EXPECT_EQ(Watch(5), "Canceled 10, Began 500, Moved 600, Ended 600, none");

  FingerUp();
  FingerDown({20, 0});
  app.Wait(1);
  FingerDown({700, 0}, 1);
  FingerUp(1);
  EXPECT_EQ(Watch(4), "Canceled 20, Began 700, Ended 700, none");
  // The finger that gave way is still on the screen and still counted.
  EXPECT_EQ(input::TouchCount(), 1);
}

TEST_F(InputTest, AHandThatLandsJustBeforeTheFingerGivesWayToo) {
  FingerDown({10, 0});
  // Two frames of rest are enough to give way to a drag.
  app.Frames(2);
  FingerDown({500, 0}, 1);
  FingerMove({600, 0}, 1);
  EXPECT_EQ(Watch(3), "Canceled 10, Began 500, Moved 600");
}

TEST_F(InputTest, ALostLiftDoesNotJamThePointer) {
  FingerDown({10, 0});
  // The same finger goes down twice with no lift between. The old touch is canceled before the new
  // one begins.
  FingerDown({20, 0});
  EXPECT_EQ(Watch(3), "Began 10, Canceled 10, Began 20");
}

TEST_F(InputTest, TheBackgroundCancelsTouchesAndReleasesKeys) {
  FingerDown({10, 0});
  FingerDown({50, 0}, 1);
  KeyDown(Key::Left);
  app.Frames();
  life::SetBackground(true);
  life::SetBackground(false);
  // These belong to a touch that is already canceled and must not bring it back.
  FingerMove({200, 0});
  FingerUp();
  EXPECT_EQ(Watch(2), "Canceled 10, none");
  EXPECT_EQ(input::TouchCount(), 0);
  EXPECT_FALSE(input::IsHeld(Key::Left));
}

TEST_F(InputTest, EachKeyPressShowsForOneFrameInItsPlaceAmongTypedText) {
  Type("4");
  Type("я");
  for (int press = 0; press < 2; ++press) {
    KeyDown(Key::Backspace);
    KeyUp(Key::Backspace);
  }
  Type("2");
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    app.Frames();
    seen += input::TypedText() + (input::WentDown(Key::Backspace) ? "<" : "") + "|";
  }
  // Text typed together shares a frame, but WentDown can show just one press in a frame, so each
  // Backspace gets its own. The "2" waits its turn, or it would land among the characters being
  // deleted.
  EXPECT_EQ(seen, "4я|<|<|2||");
}

}  // namespace
}  // namespace engine
