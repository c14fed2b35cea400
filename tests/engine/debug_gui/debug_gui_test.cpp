/*
 * Plays touches on the debug widgets through a robot and checks who receives them: the widgets, or
 * the game's button that fills the screen beneath. The fixture's `Widgets` runs as a callback of
 * `OnWidgets` and declares the widgets anew each time, keeping their state in the fixture's
 * fields. Tests find a widget by kind and text, touch it, and read the counters.
 */
#include "engine/debug_gui/debug_gui.h"

#include <gtest/gtest.h>

#include "engine/all/register.h"
#include "engine/ui/control.h"
#include "engine/window/offscreen.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace engine::debug_gui {
namespace {

class DebugGuiTest : public testing::Test {
 protected:
  DebugGuiTest() {
    app.StartWith(R"([{name: Game, with: {ui.Router: , ui.Canvas: {order: 32767}}, children: [
      {name: Button, with: {ui.Rect: {anchor: Fill}, ui.Image: , ui.Button: }}]}])");
    FindFirst<ui::Button>()->on_click += {WholeRun(), [this] { ++game_taps; }};
    // Tied to `owner`, which is optional so that a test can destroy it and so take the widgets
    // away.
    OnWidgets() += {&*owner, [this] { Widgets(); }};
    // The game stands still throughout, so the widgets must work while it is paused.
    clock::SetScale(0);
    app.Frames(2);
  }

  void Widgets() {
    Label({5, 0, 600, 100}, "Scene: <b>Карта</b> <color=red>FPS: 12</color>", {.font_size = 24});
    // When closed, its text is the frame number and changes from frame to frame, so a press cannot
    // be followed by its text.
    open = Toggle({10, 200, 100, 50}, open, open ? "Hide" : std::to_string(clock::Frame()));
    if (open) speed = Slider({120, 200, 300, 50}, speed, 0, 6);
    taps += Button({10, 260, 200, 50}, "Errors");

    offset = BeginScroll({600, 100, 400, 300}, offset, {400, 1000});
    log_taps += Button({0, 0, 380, 900}, "", {.framed = false});
    Label({0, 0, 380, 900}, "-- first\n > second");
    last_taps += Button({0, 940, 200, 60}, "Last");
    EndScroll();
  }

  static Vec2 Middle(Kind kind, std::string_view text = {}) { return Find(kind, text).value().Center(); }

  TestApp app{RegisterEngine};
  play::Robot robot{app.App()};
  std::optional<Tracked> owner{std::in_place};
  bool open = true;
  float speed = 2;
  Vec2 offset;
  int taps = 0, log_taps = 0, last_taps = 0, game_taps = 0;
};

TEST_F(DebugGuiTest, WidgetsTakeTouchesBeforeTheGameWithoutGraphicsButLabelsDoNot) {
  // Widgets are placed from the top down, but found in screen coordinates that run upwards: on a
  // height of 720, y 260 to 310 becomes 410 to 460.
  EXPECT_EQ(Find(Kind::Button, "Errors"), (Box{{10, 410}, {210, 460}}));
  robot.Tap(Middle(Kind::Button, "Errors"));
  robot.Tap(Middle(Kind::Toggle));
  app.Frames();
  EXPECT_FALSE(open || Find(Kind::Slider));
  robot.Hold(Middle(Kind::Toggle), 0.3f);  // its text changes while it is held
  EXPECT_TRUE(open);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(game_taps, 0);

  robot.Tap(Middle(Kind::Label, "FPS"));
  EXPECT_EQ(game_taps, 1);
  const Vec2 button = Middle(Kind::Button, "Errors");
  owner.reset();
  app.Frames();
  robot.Tap(button);
  EXPECT_EQ(game_taps, 2);
}

TEST_F(DebugGuiTest, ASliderReachesBothEndsAndIgnoresATouchThatBeganElsewhere) {
  robot.Drag(Vec2{300, 100}, Middle(Kind::Slider));
  EXPECT_EQ(speed, 2);
  robot.Drag(Middle(Kind::Slider), Vec2{550, 100});
  EXPECT_EQ(speed, 6);
  // Three units inside the corner must already give exactly 0, so the end of the range is reached
  // before the edge.
  robot.Tap(Find(Kind::Slider)->min + 3.f);
  EXPECT_EQ(speed, 0);
}

TEST_F(DebugGuiTest, ADragScrollsAndTapsNothingAndWhatIsOutOfViewIsOutOfReach) {
  EXPECT_FALSE(Find(Kind::Button, "Last"));
  // The long button's 900 units would reach down to here, but the view ends at y 320, so the touch
  // belongs to the game.
  robot.Tap(Vec2{700, 200});
  EXPECT_EQ(game_taps, 1);
  robot.Drag(Vec2{700, 400}, Vec2{700, 500});
  EXPECT_EQ(offset, Vec2(0, 100));
  EXPECT_EQ(log_taps, 0);
  robot.Tap(Vec2{700, 400});
  EXPECT_EQ(log_taps, 1);

  offset.y = 1e6;
  app.Frames();
  // Clamped to the content's height less the view's, 1000 - 300 = 700, which brings `Last` into
  // view at 240 to 300.
  EXPECT_EQ(offset, Vec2(0, 700));
  robot.Tap(Middle(Kind::Button, "Last"));
  EXPECT_EQ(last_taps, 1);
}

TEST_F(DebugGuiTest, AFaultInsideAScrollViewSpoilsNoLaterFrame) {
  EXPECT_THROW(Label({}, "outside"), std::logic_error);
  // Throws before `EndScroll`, leaving the view open; the tap on `Errors` must still land where it
  // is drawn.
  OnWidgets() += {WholeRun(), [] {
                    BeginScroll({0, 600, 50, 50}, {}, {});
                    throw std::runtime_error("oops");
                  }};
  robot.Tap(Middle(Kind::Button, "Errors"));
  EXPECT_EQ(taps, 1);
  EXPECT_GT(app.Claim("oops"), 0);
}

TEST_F(DebugGuiTest, IsDrawnOverEveryCanvasWhereItIsFound) {
  const Bitmap shot = offscreen::Screenshot();
  const Box button = Find(Kind::Button, "Errors").value();
  // The game's image is white: just inside the button must be dark, and just outside it still
  // white.
  EXPECT_LT(shot.Get(Pixels(button.min + 8.f)).r, 0.5f);
  EXPECT_EQ(shot.Get(Pixels(button.min - 4.f)), kWhite);
}

}  // namespace
}  // namespace engine::debug_gui
