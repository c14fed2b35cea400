/*
 * Checks a camera's view, its conversions between screen, world and clip space, and the events it
 * raises. Expected values come from the screen's shape and the camera's size, which is half the
 * height it sees. Conversions are tested against WorldToClip, the matrix for drawing, so that a
 * finger and a picture agree on where a point lies. Each test starts its own app, as the screen
 * size is fixed at the start.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "tests/support/test_app.h"

namespace engine {

// Asks for the main camera while waking. Its object stands first in the scene, ahead of the
// cameras, so the answer must not depend on their having woken.
class EarlyBird final : public Component {
 public:
  Box view;

 private:
  void OnWake() override { view = Camera::Main()->View(); }
};

namespace {

void Register(Registry& registry) {
  RegisterRender(registry);
  registry.Add<EarlyBird>();
}

TEST(Cameras, AnswerBeforeTheyHaveWoken) {
  TestApp app(Register, {.screen_size = {800, 400}});
  app.StartWith(R"([{name: Bird, with: {EarlyBird: }},
                    {name: Off, active: false, with: {Camera: }},
                    {name: GUI Camera, with: {Camera: {depth: 1}}},
                    {name: Main, at: [1, 0, -10], with: {Camera: {size: 3}}}])");
  // An 800 by 400 screen is twice as wide as high, so size 3 sees 6 to either side of x = 1: from
  // -5 to 7. The camera that is off is not counted below, and the one with depth 1 comes last.
  EXPECT_EQ(FindFirst<EarlyBird>()->view, (Box{{-5, -3}, {7, 3}}));
  ASSERT_EQ(Camera::All().size(), 2u);
  EXPECT_EQ(Camera::All().back()->Name(), "GUI Camera");
}

TEST(Cameras, ScreenAndWorldAgreeWithWhatIsDrawn) {
  TestApp app(Register);
  app.StartWith("[{name: Camera, at: [1, 2, -10], scale: 3, with: {Camera: }}]");
  const Ref<Camera> camera = Camera::Main();
  // The middle of the upper edge lies 5 above the camera's y of 2. Screen y grows upwards, and the
  // object's scale of 3 does not enlarge the view.
  EXPECT_EQ(camera->ScreenToWorld({640, 720}), Vec3(1, 7, -10));

  camera->GetObject().SetAngles({10, 20, 30});
  camera->forced_aspect = 1.5f;
  for (const bool perspective : {false, true}) {
    camera->perspective = perspective;
    const Vec3 point = camera->ScreenToPlane({320, 540}, 4);
    EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen(point)), {320, 540}), 0.01f);
    const Vec4 clip = camera->WorldToClip() * Vec4(point, 1);
    // On a screen of 1280 by 720 the point is a quarter across and three quarters up; clip space
    // runs from -1 to 1, which makes that -0.5 and 0.5.
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w, {-0.5f, 0.5f}), 0.0001f);
  }
}

// project.yaml lays scenes out for 4:3 and wider.
TEST(Cameras, SeeTheNarrowestLaidOutWidthWholeOnAnUprightScreen) {
  // At 4:3, size 3 shows 4 to either side. Wider screens keep the height and gain width: 3 * 1600
  // / 720 = 20/3. Narrower ones keep the 4 and gain height: 4 * 1200 / 400 = 12.
  for (const auto& [screen, half] : {std::pair{Pixels{1600, 720}, Vec2{20.f / 3, 3}},
                                     {{1024, 768}, {4, 3}},
                                     {{900, 1200}, {4, 16.f / 3}},
                                     {{400, 1200}, {4, 12}}}) {
    TestApp app(Register, {.screen_size = screen});
    app.StartWith(R"([{name: Main, at: [0, 0, -10], with: {Camera: {size: 3}}},
                      {name: Mask, with: {Camera: {size: 3, target_size: [30, 40]}}}])");
    const Ref<Camera> main = Camera::Main();
    EXPECT_LT(glm::distance(main->HalfExtent(), half), 0.0001f) << screen.x << "x" << screen.y;
    EXPECT_LT(glm::distance(Vec2(main->ScreenToWorld(Vec2(screen))), half), 0.0001f);
    const Vec4 corner = main->WorldToClip() * Vec4(-half, 0, 1);
    EXPECT_LT(glm::distance(Vec2(corner) / corner.w, {-1, -1}), 0.0001f);
    main->perspective = true;
    const Vec3 seen = main->ScreenToPlane(Vec2(screen), 0);
    const Vec4 clip = main->WorldToClip() * Vec4(seen, 1);
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w, {1, 1}), 0.0001f);
    // A camera with a target of its own keeps its height, even though 30 by 40 is narrower than
    // 4:3.
    EXPECT_EQ(FindObject("Mask")->Get<Camera>()->HeightStretch(), 1);
  }
}

TEST(Cameras, EventsComeWithoutGraphics) {
  TestApp app(Register);
  app.StartWith(R"([{name: Camera, at: [0, 0, -10], with: {Camera: }},
                    {name: Ball, at: [20, 0], with: {Sprite: {picture: render/shapes#square}}}])");
  const Ref<Sprite> ball = FindFirst<Sprite>();
  int drawn = 0, left = 0;
  Camera::Main()->on_drawn += {ball, [&] { ++drawn; }};
  ball->on_left_view += {ball, [&] { ++left; }};
  // The view ends at 5 * 1280 / 720, about 8.89. At 9.3 the square's left side is at 8.8, still
  // inside; at 9.5 it is at 9, outside. Starting out of view does not count as leaving, nor does
  // moving further away.
  for (const auto& [x, times_left] : {std::pair{20.f, 0}, {0, 0}, {9.3f, 0}, {9.5f, 1}, {20, 1}}) {
    ball->GetObject().SetX(x);
    app.Frames();
    EXPECT_EQ(left, times_left) << x;
  }
  EXPECT_EQ(drawn, 5);
}

}  // namespace
}  // namespace engine
