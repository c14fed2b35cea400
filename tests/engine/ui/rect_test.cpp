/*
 * Checks where rectangles end up, by loading small YAML scenes onto a canvas and comparing boxes,
 * positions and sizes with sums worked out by hand. The screen is 1280 by 720 at first, and an
 * overlay canvas puts its bottom-left corner at the world's origin, with y up. A scene is laid out
 * once it has loaded, but a row, a column or a new screen size needs app.Frames() before its
 * effect can be read.
 */
#include "engine/core/screen.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stack.h"
#include "tests/engine/ui/ui_test.h"

namespace engine::ui {
namespace {

using RectTest = UiTest;

TEST_F(RectTest, AnchorsPlaceInactiveRectanglesFromLoading) {
  const struct {
    const char* fields;
    // World corners. A size is added to the span between the anchors, and defaults to 100 on a
    // fixed axis and 0 on a stretched one. For TopEdge the width is 1280 - 80 = 1200, centred on
    // 640 + 10, so x runs from 50 to 1250; the top pivot puts the upper side at 720 + 20 = 740.
    Box expected;
  } kCases[] = {
      {"{}", {{600, 330}, {700, 430}}},
      {"{anchor: TopLeft, pivot: TopLeft, size: [40, 30]}", {{10, 710}, {50, 740}}},
      {"{anchor: BottomRight, size: 20}", {{1280, 10}, {1300, 30}}},
      {"{anchor: Fill}", {{10, 20}, {1290, 740}}},
      {"{anchor: TopEdge, pivot: Top, size: [-80, 50]}", {{50, 690}, {1250, 740}}},
      {"{anchor: RightEdge}", {{1240, 20}, {1340, 740}}},
      {"{anchor: [0.25, 0, 0.5, 0.5], pivot: [0, 1]}", {{330, 20}, {650, 380}}},
  };
  for (const auto& [fields, expected] : kCases) {
    SCOPED_TRACE(fields);
    app.Restart();
    Show(fmt::format("[{{name: It, active: false, at: [10, 20], with: {{ui.Rect: {}}}}}]", fields));
    EXPECT_THAT(The<Rect>("It")->WorldBox().min, IsAt(expected.min.x, expected.min.y));
    EXPECT_THAT(The<Rect>("It")->WorldBox().max, IsAt(expected.max.x, expected.max.y));
    EXPECT_EQ(The<Rect>("It")->AnchoredPosition(), Vec2(10, 20));
  }
}

TEST_F(RectTest, AMovedObjectStaysAnchoredWhenTheScreenChanges) {
  Show(R"([{name: Bar, with: {ui.Rect: {anchor: Fill}}, children: [
             {name: It, at: [-50, -50], with: {ui.Rect: {anchor: TopRight}}}]}])");
  const Ref<Rect> it = The<Rect>("It");
  int bar_resizes = 0, own_resizes = 0;
  The<Rect>("Bar")->on_resize += {it, [&] { ++bar_resizes; }};
  it->on_resize += {it, [&] { ++own_resizes; }};

  it->GetObject().MoveBy({-30, 0, 0});
  EXPECT_THAT(it->AnchoredPosition(), IsAt(-80, -50));

  // The canvas stays 1280 wide at half scale, so its height becomes 480 / 0.5 = 960. The offset
  // (-80, -50) counts as (-40, -25) from the corner (640, 480), which gives (600, 455).
  screen::Resize({640, 480});
  app.Frames(3);
  EXPECT_THAT(The<Rect>("Bar")->Size(), IsAt(1280, 960));
  EXPECT_THAT(it->GetObject().Position(), IsAt(600, 455));
  // Bar is stretched and grows with the canvas, while It keeps its size and merely moves with its
  // corner.
  EXPECT_EQ(bar_resizes, 1);
  EXPECT_EQ(own_resizes, 0);
}

TEST_F(RectTest, CopiesAndNewParentsKeepTheRightPosition) {
  app.Write("corner.template.yaml", "{at: [5, 6], with: {ui.Rect: {anchor: BottomLeft}}}");
  Show("[{name: Box, with: {ui.Rect: {size: 200}}, children: [{name: It, template: corner}]}]");
  const Ref<Object> canvas = FindObject("Canvas"), it = FindObject("It");

  EXPECT_THAT(Instantiate(LoadTemplate("corner"), canvas)->Position(), IsAt(5, 6));
  EXPECT_THAT(Instantiate(it, canvas)->Position(), IsAt(5, 6));
  // Box spans 540 to 740 by 260 to 460, so (5, 6) from its bottom-left corner is (545, 266).
  EXPECT_THAT(Instantiate(it, it->Parent())->Position(), IsAt(545, 266));

  it->SetParent(canvas, Keep::World);
  EXPECT_THAT(it->Get<Rect>()->AnchoredPosition(), IsAt(545, 266));
  // Keep::Local carries the offset (545, 266) over to Box's corner: 540 + 545 = 1085 and 260 + 266
  // = 526.
  it->SetParent(FindObject("Box"), Keep::Local);
  EXPECT_THAT(it->Position(), IsAt(1085, 526));
}

TEST_F(RectTest, ACameraCanvasSharesTheWorldAndFollowsItsCamera) {
  // Both lenses see 5 units above their axis: the second by tan(53.13° / 2) = 0.5 times the
  // distance of 10.
  for (const char* lens : {"{size: 5}", "{perspective: true, field_of_view: 53.130102}"}) {
    app.Restart();
    app.StartWith(fmt::format(R"([
      {{name: Canvas, with: {{ui.Canvas: {{space: Camera}}}}, children: [{{name: It, with: {{ui.Rect: {{anchor: Top}}}}}}]}},
      {{name: Eye, at: [2, 0, -10], with: {{Camera: {}}}}}])",
                              lens));
    const Ref<Rect> it = The<Rect>("It");
    EXPECT_THAT(it->GetObject().Position(), IsAt(2, 5));

    FindObject("Eye")->SetY(1);
    app.Frames();
    EXPECT_THAT(it->GetObject().Position(), IsAt(2, 6));
    // It sits at the middle of the top edge, pixel (640, 720), whatever the camera's height.
    EXPECT_THAT(it->ScreenToLocal({650, 700}), IsAt(10, -20));
    EXPECT_THAT(it->LocalToScreen({10, -20}), IsAt(650, 700));
  }
}

TEST_F(RectTest, ARowSharesItsRoomAndReflowsOnlyWhenSomethingChanged) {
  Show(R"([{name: Row, with: {ui.Rect: {size: [330, 70]}, ui.Row: {spacing: 10, padding: 5}}, children: [
             {name: A, with: {ui.Rect: }}, {name: B, with: {ui.Rect: }}, {name: C, with: {ui.Rect: }}]}])");
  const Ref<Object> a = FindObject("A"), c = FindObject("C");
  // Padding and two gaps leave 330 - 10 - 20 = 300 for three children, and 70 - 10 = 60 across.
  EXPECT_THAT(The<Rect>("A")->Size(), IsAt(100, 60));
  EXPECT_THAT(c->LocalPosition(), IsAt(110, 0));

  // Moving a child by hand does not make the row lay itself out again, so the 40 survives the
  // frame.
  c->SetLocalY(40);
  app.Frames();
  EXPECT_THAT(c->LocalPosition(), IsAt(110, 40));

  FindObject("B")->SetActive(false);
  a->MoveToLast();
  app.Frames();
  // Without B there is one gap: (320 - 10) / 2 = 155. C now comes first, centred on -160 + 77.5 =
  // -82.5, and the reflow takes its y back to 0.
  EXPECT_THAT(The<Rect>("A")->Size(), IsAt(155, 60));
  EXPECT_THAT(c->LocalPosition(), IsAt(-82.5f, 0));
}

TEST_F(RectTest, AFittedColumnIsAsLongAsItsChildren) {
  Show(R"([{name: List, with: {ui.Rect: {pivot: Top}, ui.Column: {fit: true, stretch: false, align: Left, spacing: 4}},
            children: [{name: A, with: {ui.Rect: {size: [20, 30]}}}, {name: B, with: {ui.Rect: {size: [40, 50]}}}]}])");
  EXPECT_THAT(The<Rect>("List")->Size(), IsAt(100, 84));
  // The column's pivot is at its top, so B starts at -30 - 4 = -34 and its middle is 25 lower. On
  // the left, -50 + 20 = -30.
  EXPECT_THAT(FindObject("B")->LocalPosition(), IsAt(-30, -59));

  The<Rect>("A")->SetSize({20, 130});
  app.Frames();
  EXPECT_THAT(The<Rect>("List")->Size(), IsAt(100, 184));
}

}  // namespace
}  // namespace engine::ui
