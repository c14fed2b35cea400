/*
 * Checks which object a point on the screen hits and which pointer events a touch then raises.
 * NameAt asks the picking code directly, while the other tests press, move and release, and
 * compare the lines that Listen's triggers wrote, in order, with what Heard returns. Each call of
 * Heard empties the record, so every comparison covers just the touches since the last one.
 */
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/phase.h"
#include "engine/input/picking.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/router.h"
#include "tests/engine/ui/ui_test.h"

namespace engine::ui {
namespace {

class PointerTest : public UiTest {
 protected:
  /// Has the object take the kinds of event that `kinds` names.
  void Listen(const std::string& name, std::string_view kinds = "down up click") {
    // Each call adds a further trigger, so an object can be given more kinds of event later in a
    // test.
    const Ref<Trigger> trigger = FindObject(name)->Add<Trigger>();
    for (const auto& [kind, event] : {std::pair{"down", &Trigger::on_down},
                                      {"up", &Trigger::on_up},
                                      {"click", &Trigger::on_click},
                                      {"start", &Trigger::on_drag_start},
                                      {"end", &Trigger::on_drag_end}}) {
      // A plain search of the text is enough, as none of the five names contains another.
      if (kinds.find(kind) == kinds.npos) continue;
      *trigger.*event += {trigger, [this, line = name + " " + kind](const Pointer&) { heard_ += line + "; "; }};
    }
  }

  std::string Heard() { return std::exchange(heard_, {}); }

  static std::string NameAt(Vec2 point) {
    const std::optional<Hit> hit = picking::At(Pixel(point));
    return hit ? hit->object->Name() : "nothing";
  }

 private:
  std::string heard_;
};

TEST_F(PointerTest, TheFrontmostTouchableGraphicIsHit) {
  // In these cases B, or what it holds, lies over A. An invisible colour still takes the touch,
  // but a graphic that is untouchable, disabled, scaled to 0 or clipped away lets it through to A.
  // The mirrored B hangs to the left of its right edge at -60, and the scale of -1 flips it across
  // point 0.
  const std::pair<const char*, const char*> kCases[] = {
      {"{name: B, with: {ui.Image: {color: [0, 0, 0, 0]}}}", "B"},
      {"{name: B, with: {ui.Image: }, children: [{name: C, with: {ui.Text: }}]}", "C"},
      {"{name: B, with: {ui.Image: {touchable: false}}}", "A"},
      {"{name: B, with: {ui.Image: {enabled: false}}}", "A"},
      {"{name: B, scale: 0, with: {ui.Image: }}", "A"},
      {"{name: B, at: [-60, 0], scale: [-1, 1], with: {ui.Rect: {pivot: Right}, ui.Image: }}", "B"},
      {"{name: B, with: {ui.Group: {touchable: false}}, children: [{with: {ui.Canvas: , ui.Image: }}]}", "A"},
      {"{name: B, at: [200, 0], with: {ui.Mask: }, children: [{at: [-200, 0], with: {ui.Image: }}]}", "A"},
      {"{name: B, with: {ui.Canvas: {order: -1}, ui.Image: }}", "A"},
      {"{name: B, with: {ui.Canvas: {order: 1}, ui.Image: }}, {name: C, with: {ui.Image: }}", "B"},
  };
  for (const auto& [later, expected] : kCases) {
    // Starts afresh, so that no A or B of an earlier case can be found.
    app.Restart();
    Show(fmt::format("[{{name: A, with: {{ui.Image: }}}}, {}]", later));
    EXPECT_EQ(NameAt({0, 0}), expected) << later;
  }
}

TEST_F(PointerTest, OverlaysComeBeforeCanvasesInTheWorldAndThoseBeforeColliders) {
  struct Ground final : Tracked, HitSource {
    // Answers for every point, so Ground is hit wherever nothing lies before it.
    std::optional<Ref<Object>> HitAt(Vec2) override { return FindObject("Ground"); }
  } ground;
  picking::AddSource(HitLayer::World, &ground);
  app.StartWith(R"([
    {name: Ground, at: [0, 0, -10], with: {Camera: , ui.Router: }},
    {with: {ui.Canvas: {order: -500}}, children: [{name: Over, with: {ui.Image: }}]},
    {name: Sign, at: [1, 0], scale: 0.02, with: {ui.Canvas: {space: World, order: 9}, ui.Image: }}])");
  // The overlay wins with an order of -500 against 9, so order does not count between the two
  // kinds of canvas.
  EXPECT_EQ(NameAt({40, 0}), "Over");
  EXPECT_EQ(NameAt({140, 0}), "Sign");

  Listen("Ground");
  Tap({140, 0});
  // Sign has no takers, but it still keeps the touch from what lies behind it.
  EXPECT_EQ(Heard(), "");
  Tap({150, 0});
  EXPECT_EQ(Heard(), "Ground down; Ground up; Ground click; ");
}

TEST_F(PointerTest, EachKindOfEventClimbsToItsOwnTakerEvenWhilePaused) {
  Show(R"([{name: Strip, with: {ui.Rect: {size: 600}, ui.Image: }, children: [
             {name: Play, with: {ui.Rect: }, children: [{name: Icon, with: {ui.Image: }}]}]}])");
  Listen("Strip", "down start end");
  Listen("Play", "click");
  clock::SetScale(0);

  Press({0, 0});
  // Too short a way to become a drag, so the release still clicks.
  MoveTo({3, 0});
  Release();
  EXPECT_EQ(Heard(), "Strip down; Play click; ");

  Listen("Play", "down up");
  Press({0, 0});
  MoveTo({200, 0});
  // Once Strip has taken the drag, Play has had its up, and coming back to it does not bring the
  // click back.
  MoveTo({0, 0});
  Release();
  EXPECT_EQ(Heard(), "Play down; Play up; Strip start; Strip end; ");
}

TEST_F(PointerTest, OnlyAFingerLiftedOnTheSameTargetClicks) {
  Show("[{name: A, with: {ui.Image: }}, {name: B, at: [200, 0], with: {ui.Image: }}]");
  Listen("A");
  Listen("B");

  Press({-40, 0});
  // A long way, but nobody here takes drags and the finger is still on A, so it clicks.
  MoveTo({40, 0});
  Release();
  EXPECT_EQ(Heard(), "A down; A up; A click; ");

  Press({0, 0});
  MoveTo({200, 0});
  Release();
  EXPECT_EQ(Heard(), "A down; A up; ");

  Press({0, 0});
  // Going to the background ends the touch as an up without a click, although the finger never
  // left A.
  life::SetBackground(true);
  life::SetBackground(false);
  app.Frames(2);
  EXPECT_EQ(Heard(), "A down; A up; ");
}

TEST_F(PointerTest, WithoutARouterNothingIsHeardAndTheTouchUnderWayEnds) {
  Show("[{name: A, with: {ui.Image: }}]");
  Listen("A", "down up click start end");
  const Ref<Router> router = Router::Current();

  Press({0, 0});
  MoveTo({40, 0});
  router->SetEnabled(false);
  EXPECT_FALSE(Router::Current());
  // One frame without a router ends the touch, with an up and an end but no click. The release
  // after the router's return then finds nothing to finish.
  app.Frames();
  router->SetEnabled(true);
  Release();
  EXPECT_EQ(Heard(), "A down; A start; A up; A end; ");

  router->SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AllTakersOnAnObjectRunThoughTheFirstHidesItAndThrows) {
  Show("[{name: A, with: {ui.Image: , ui.Button: {on_click: {call: SetActive, with: false}}}}]");
  The<Button>("A")->on_click += {WholeRun(), [] { throw std::runtime_error("boom"); }};
  // Added last, so its click comes after the button has hidden the object and a listener has
  // thrown.
  Listen("A", "click");
  Tap({0, 0});
  EXPECT_FALSE(FindObject("A"));
  EXPECT_EQ(Heard(), "A click; ");
  EXPECT_EQ(app.Claim("boom"), 1);
}

}  // namespace
}  // namespace engine::ui
