/*
 * Checks how the camera, world objects and panels adapt to the screen's size and to margins that a
 * notch or cut-out takes away. Tests set the size or the margins, let frames pass so that the
 * layout follows, and compare positions with values worked out by hand. World positions are in
 * camera units, while margins are in pixels and must be converted.
 */
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/input/picking.h"
#include "framework/ui/alignment.h"
#include "framework/ui/get_screen.h"
#include "framework/ui/safe_area_container.h"
#include "tests/framework/ui/overlay_fixture.h"

namespace {

using namespace engine;
using Qor::GetScreen;

using ScreenMeasuresTest = OverlayFixture;

// Compares x and y alone, within a thousandth; depth is ignored.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg->XY(), Vec2(x, y)) < 1e-3f; }

TEST_F(ScreenMeasuresTest, TheCameraSizeFollowsTheFirstRowThatIsNoWiderThanTheScreen) {
  constexpr float kDesigned = 16.f / 9;
  // Each factor is the designed ratio divided by the matching row's ratio. For 2160 by 1080 the
  // row lies halfway between 2 and 16:9, about 1.889, so the factor is 0.941 and a size of 5
  // becomes about 4.71.
  const std::pair<Pixels, float> cases[] = {
      {{1920, 1080}, 1},
      {{1080, 1920}, 1},
      {{2160, 1080}, kDesigned / ((2 + kDesigned) / 2)},
      {{2560, 1600}, kDesigned / 1.6f},
      {{1024, 768}, kDesigned / ((4.f / 3 + kDesigned) / 2)},
      {{1766, 1000}, 1},  // rounds up to the row of 16:9
      {{1000, 900}, 1},   // squarer than any row
  };
  for (const auto& [size, factor] : cases) {
    // Set before the restart, so that the camera already finds the new size when it wakes.
    app.Settings().screen_size = size;
    app.Restart();
    app.StartWith("[{with: {Camera: {size: 5, main: false}, Qor.SmartAspectRatio: }}]");
    EXPECT_NEAR(FindFirst<Camera>()->size, 5 * factor, 1e-4) << size.x;
  }
}

TEST_F(ScreenMeasuresTest, ObjectsArePinnedToTheViewOrItsSafePart) {
  screen::Resize({1000, 500});
  Device::Current().unsafe_margins = {.left = 100, .top = 50};
  // At 1000 by 500 a camera of size 5 sees 20 by 10 units. Centred on (3, 1), the view runs from
  // -7 to 13 across and from -4 to 6 up, so Corner lands at 13 - 1 and -4 + 2.
  app.StartWith(R"([
      {at: [3, 1, -10], with: {Camera: {size: 5}}},
      {name: Corner, with: {Qor.Alignment: {hAlign: right, vAlign: bottom, xOffset: -1, yOffset: 2}}},
      {name: Half way, with: {Qor.Alignment: {relative: true, hAlign: left, xOffset: 0.5, yOffset: -1}}},
      {name: Late, at: [7, 7], with: {Qor.Alignment: {awakeApply: false, vAlign: top, xOffset: 9}}},
      {name: Safe, with: {Qor.SafeAreaAlignment: {hAlign: left, vAlign: top, xOffset: 1}}},
      {name: Unsafe, with: {Qor.SafeAreaAlignment: {relativeSafeArea: false, hAlign: left, vAlign: center}}}])");
  // With awakeApply off it has not moved yet. The next frames take it to the top edge, and x stays
  // 7 because no horizontal side was chosen.
  EXPECT_THAT(play::FindActive("Late"), IsAt(7, 7));
  app.Frames();
  EXPECT_THAT(robot.Find("Late"), IsAt(7, 6));
  EXPECT_THAT(robot.Find("Corner"), IsAt(12, -2));
  // Relative offsets count in half views from the centre: 3 + 0.5 * 10 = 8 and 1 - 1 * 5 = -4.
  EXPECT_THAT(robot.Find("Half way"), IsAt(8, -4));
  // 100 of 1000 pixels are 2 units and 50 of 500 are 1, so the safe part starts at -5 and ends at
  // 5 at the top; the offset of 1 gives -4.
  EXPECT_THAT(robot.Find("Safe"), IsAt(-4, 5));
  EXPECT_THAT(robot.Find("Unsafe"), IsAt(-7, 1));
  EXPECT_NEAR(Qor::SafeAreaContainer::left(), -5, 1e-3);

  using Qor::Alignment;
  // The reverse calculation: (8 - 3) / 10 = 0.5 of the half width, and -2 lies 2 above the bottom
  // edge at -4.
  EXPECT_EQ(Alignment::CalculateOffsetForPosition({8, -2, 0}, *GetScreen::FindCamera(),
                                                  Alignment::hAlignment::centerRelative, Alignment::vAlignment::bottom),
            Vec2(0.5f, 2));
}

TEST_F(ScreenMeasuresTest, AnEdgeButtonStaysWholeAndLargeBesideANotch) {
  Open("{template: common/ui/pause}");
  const auto button = robot.Find("Pause")->Get<ui::Rect>();
  Device::Current().unsafe_margins = {.right = 90, .bottom = 20, .top = 30};
  for (const Pixels& size : {Pixels{1280, 960}, Pixels{1280, 720}, Pixels{1600, 720}}) {
    screen::Resize(size);
    app.Frames(2);
    const Box box = button->WorldBox(), safe = Qor::SafeAreaContainer::SafeArea();
    EXPECT_TRUE(safe.Contains(box.min) && safe.Contains(box.max)) << size.x;
    EXPECT_GE(box.Size().x, 115);
    // Tapping the middle proves that the button can be used, not merely that it lies inside. Back
    // then closes the panel before the next size is tried.
    robot.Tap(box.Center());
    EXPECT_TRUE(Shows("Resume"));
    robot.Back();
    app.Wait(0.3f);
  }
}

TEST_F(ScreenMeasuresTest, OnAWidePhoneTheButtonsAtBothEdgesClearTheCameraCutOut) {
  app.Settings().device = "phone";
  app.Restart();
  Open("{template: shell/home}, {template: common/ui/pause}");
  const Ref<Object> buttons[] = {robot.Find("Home"), robot.Find("Pause")};
  for (const Pixels& size : {Pixels{1024, 768}, Pixels{1280, 720}, Pixels{1600, 720}}) {
    screen::Resize(size);
    app.Frames(2);
    const Box safe = Qor::SafeAreaContainer::SafeArea();
    // The cut-out counts only on screens wider than 2:1. Here that is 1600 by 720, as 1600 exceeds
    // 1440; the other two keep the full width.
    EXPECT_EQ(safe.min.x, size.x > 2 * size.y ? 60 : 0) << size.x;
    for (const Ref<Object>& button : buttons) {
      const Box box = button->Get<ui::Rect>()->WorldBox();
      EXPECT_TRUE(safe.Contains(box.min) && safe.Contains(box.max)) << button->Name() << " at " << size.x;
      // The topmost thing at the button's middle must be the button or a part of it, so nothing
      // else may lie over it.
      const std::optional<Hit> hit = picking::At(box.Center());
      EXPECT_TRUE(hit && hit->object && hit->object->IsWithin(*button)) << button->Name() << " at " << size.x;
    }
  }
}

TEST_F(ScreenMeasuresTest, AContainerCanIgnoreAnAxisAndNeedsARectangle) {
  Device::Current().unsafe_margins = {.left = 128, .bottom = 72};
  Open(
      "{name: Wide, with: {ui.Rect: , Qor.SafeAreaContainer: {ignoreX: true}}}, "
      "{name: Bare, with: {Qor.SafeAreaContainer: }}");
  // The bottom margin of 72 becomes an anchor of 0.1, while the left margin of 128 is ignored and
  // x still runs from 0 to 1.
  EXPECT_EQ(robot.Find("Wide")->Get<ui::Rect>()->Anchors(), (Box{{0, 0.1f}, {1, 1}}));
  EXPECT_EQ(app.Claim("Cannot apply safe area - no RectTransform found on Bare"), 1);
}

}  // namespace
