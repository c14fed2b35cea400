/*
 * Drives controls by touch and reads the effects from the diary, the positions on screen and the
 * clock. One test builds a window in code through CanvasConstructor and follows it until its base
 * object is destroyed; the others open layouts from text. Frames must pass after building or
 * destroying before the result can be relied on.
 */
#include "engine/animator/animator.h"
#include "engine/ui/router.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/pointer_click_handler.h"
#include "tests/framework/ui/overlay_fixture.h"

namespace {

using namespace engine;
using Qor::CanvasConstructor;

using ControlsTest = OverlayFixture;

struct Window final : CanvasConstructor {
  // The button and toggle callbacks keep referring to this string after the constructor returns,
  // so it must outlive the window.
  explicit Window(std::string& diary) : CanvasConstructor("Window", CreateSimpleCanvas()) {
    RectRef view;
    Object& list = AddRectView(baseObject, 2000, view)->GetObject();
    view->Fill();
    Object& row = AddHorizontal(&list, 100, 200)->GetObject();
    AddButton(&row, "Go", {this, [&] { diary += "go "; }});
    AddToggle(&row, "Sound", true, {this, [&](ChangeToggle&, bool on) { diary += on ? "on " : "off "; }});
  }
};

TEST_F(ControlsTest, ACodeBuiltWindowWorksByTouchAndLivesAsLongAsItsPanel) {
  const auto window = CanvasConstructor::Make<Window>(diary);
  // Asking for a second canvas must not add a second router, which the count of 1 checks.
  CanvasConstructor::CreateSimpleCanvas();
  EXPECT_EQ(FindAll<ui::Router>().size(), 1);
  app.Frames(2);

  // The toggle starts on with its flag left of the middle. Switching it off moves the flag to the
  // right and turns it more red than green.
  const auto flag = robot.Find("Flag")->Get<ui::Image>();
  const float middle = play::Spot("Toggle").Middle().x;
  EXPECT_LT(play::Spot(flag).Middle().x, middle);
  robot.Tap("Toggle");
  robot.Tap("Button");
  EXPECT_EQ(diary, "off go ");
  EXPECT_GT(play::Spot(flag).Middle().x, middle);
  EXPECT_GT(flag->color.r, flag->color.g);

  // The drag moves 100 across and 200 along, but the list scrolls vertically, so x stays 0.
  robot.Drag(Vec2{600, 100}, Vec2{700, 300});
  const Vec2 scrolled = robot.Find<ui::ScrollView>()->content->AnchoredPosition();
  EXPECT_EQ(scrolled.x, 0);
  EXPECT_GT(scrolled.y, 100);

  window->baseObject->Destroy();
  app.Frames();
  EXPECT_FALSE(window);
}

TEST_F(ControlsTest, AClickHandlerKeepsQuietWhileItsControlCannotBeUsed) {
  Open("{template: common/ui/canvas, children: [{template: common/ui/button, with: {Qor.PointerClickHandler: }}]}");
  robot.Find<Qor::PointerClickHandler>()->OnClick({&owner, [&](const ui::Pointer&) { diary += "click "; }});
  robot.Tap("Button");
  // The handler is separate from the button, yet it has to respect the button's state: the second
  // tap adds no "click ".
  robot.Find<ui::Button>()->SetInteractable(false);
  robot.Tap("Button");
  EXPECT_EQ(diary, "click ");
}

TEST_F(ControlsTest, AHandledButtonAnimatesAboutItsMiddleDuringAPause) {
  Open(R"({template: common/ui/canvas, children: [{name: Stop, scale: 2, with: {
      ui.Rect: {pivot: BottomLeft, size: [100, 50]}, ui.Image: , Qor.PauseButton: {pause: true},
      Animator: {clip: {length: 1, .: {angle: [0, 10]}}}}}]})");
  const auto button = robot.Find("Stop");
  // The pivot moves from the bottom left corner to the middle without the button shifting on
  // screen: half of 100 by 50 is 50 by 25, and scale 2 makes that 100 by 50.
  EXPECT_EQ(button->Get<ui::Rect>()->AnchoredPosition(), Vec2(100, 50));
  robot.Tap(button);
  app.Wait(1);
  // The tap has stopped game time, so the angle can reach 10 only if the animation runs on
  // unscaled time.
  EXPECT_EQ(clock::Scale(), 0);
  EXPECT_EQ(button->LocalAngle(), 10);
}

}  // namespace
