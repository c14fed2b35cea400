/*
 * Checks what the interface puts on the screen by reading single pixels out of screenshots. Scenes
 * use plain images, and points are offsets from the middle of the screen, so a test tells from
 * white, black or a shade between whether a part was drawn, clipped, faded or covered.
 */
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/window/offscreen.h"
#include "tests/engine/ui/ui_test.h"

namespace engine::ui {
namespace {

class UiDrawingTest : public UiTest {
 protected:
  // Takes a new screenshot at each call, so a change made between two calls shows in the second.
  static Color ColorAt(Vec2 point) { return offscreen::Screenshot().Get(Pixels(Pixel(point))); }

  /// Which of eight points, clockwise from just past the top, are lit.
  static std::string Ring() {
    const Bitmap frame = offscreen::Screenshot();
    std::string ring;
    // Runs from 67.5 down to -247.5 in steps of 45, which keeps each point 22.5 degrees away from
    // the axes, where a fill's edge would make the result uncertain.
    for (float angle = 67.5f; angle > -270; angle -= 45) {
      ring += frame.Get(Pixels(Pixel(DirectionOf(angle) * 45.f))).r > 0.5f ? '#' : '.';
    }
    return ring;
  }
};

TEST_F(UiDrawingTest, EachFillShowsItsPart) {
  Show("[{name: It, with: {ui.Image: }}]");
  const Ref<Image> image = The<Image>("It");
  // Three eighths clockwise from the top light the first three points. Seven eighths clockwise
  // from -45 leave out the one just before the start, at -22.5. An amount below 0 counts as empty,
  // and with Fill::None the amount is ignored.
  const std::tuple<Fill, float, float, const char*> kCases[] = {{Fill::Clockwise, 90, 0.375f, "###....."},
                                                                {Fill::Clockwise, 90, 0.99f, "########"},
                                                                {Fill::Anticlockwise, 90, 0.25f, "......##"},
                                                                {Fill::Clockwise, -45, 0.875f, "##.#####"},
                                                                {Fill::Anticlockwise, 45, 0.99f, "########"},
                                                                {Fill::Clockwise, 90, -3, "........"},
                                                                {Fill::Rightward, 90, 0.5f, "....####"},
                                                                {Fill::Leftward, 90, 0.2f, ".##....."},
                                                                {Fill::Upward, 90, 0.5f, "..####.."},
                                                                {Fill::Downward, 90, 0.2f, "#......#"},
                                                                {Fill::None, 90, 0, "########"}};
  for (const auto& [fill, start, amount, expected] : kCases) {
    image->fill = fill;
    image->fill_start = start;
    image->SetFillAmount(amount);
    EXPECT_EQ(Ring(), expected) << NameOf(fill) << " " << amount;
  }
}

TEST_F(UiDrawingTest, GroupsFadeThroughInnerCanvasesAndMasksClipOnlyTheirChildren) {
  Show(R"([{with: {ui.Group: {alpha: 0.5}}, children: [{at: [0, 200], with: {ui.Canvas: , ui.Image: }}]},
           {with: {ui.Mask: }, children: [{at: [50, 0], with: {ui.Image: }}]},
           {at: [200, 0], with: {ui.Image: }}])");
  EXPECT_NEAR(ColorAt({0, 200}).r, 0.5f, 0.01f);
  EXPECT_EQ(ColorAt({40, 0}), kWhite);
  // The child at 50 would reach this point, but its mask ends before it. The image at 200 comes
  // after the mask and must not be clipped by it.
  EXPECT_EQ(ColorAt({60, 0}), kBlack);
  EXPECT_EQ(ColorAt({200, 0}), kWhite);
}

TEST_F(UiDrawingTest, APressIsSeenWhilePausedWithoutTouchingTheObject) {
  Show("[{name: Go, with: {ui.Button: }, children: [{with: {ui.Image: }}]}]");
  clock::SetScale(0);
  Press({0, 0});
  EXPECT_LT(ColorAt({0, 0}).r, 0.9f);
  // The edge is bare because the pressed button is drawn smaller, while the scale of its object
  // stays 1.
  EXPECT_EQ(ColorAt({48, 0}), kBlack);
  EXPECT_EQ(FindObject("Go")->LocalScale(), Vec3{1});

  Release();
  app.Wait(0.3f);
  EXPECT_EQ(ColorAt({48, 0}), kWhite);

  The<Button>("Go")->SetInteractable(false);
  EXPECT_LT(ColorAt({0, 0}).r, 0.6f);
}

TEST_F(UiDrawingTest, CanvasesInTheWorldSortByOrderAndOverlaysComeLast) {
  app.StartWith(R"([
    {at: [0, 0, -10], with: {Camera: }},
    {name: Red, with: {ui.Canvas: {space: Camera, order: 2}, ui.Image: {color: "#FF0000"}}},
    {with: {ui.Canvas: {space: World, order: 1}, ui.Image: {color: "#00FF00"}}},
    {with: {ui.Canvas: {order: -500}}, children: [{with: {ui.Image: }}]}])");
  EXPECT_EQ(ColorAt({0, 0}), kWhite);
  // This corner lies outside the small white image, so it shows which of the two canvases behind
  // the overlay is in front.
  EXPECT_EQ(ColorAt({630, 350}), Color(1, 0, 0, 1));
  The<Canvas>("Red")->order = 0;
  EXPECT_EQ(ColorAt({630, 350}), Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace engine::ui
