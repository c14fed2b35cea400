/*
 * Checks how cameras, pinned objects, buttons, outlines and bars adapt to the screen and to their
 * settings. Most tests write a scene in YAML, let the components act for a frame or more and
 * compare positions with values worked out from the screen's size. The basis is a camera of size
 * 5, which sees 10 units vertically, so half the width is 5 times the aspect ratio. Callbacks
 * leave their mark in the fixture's diary.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "game/kit/aspect_manager.h"
#include "game/kit/extensions.h"
#include "game/kit/fill_bar.h"
#include "game/kit/get_screen.h"
#include "game/kit/indicator.h"
#include "game/kit/outline.h"
#include "game/kit/sprite_button.h"
#include "tests/game/kit/kit_fixture.h"

using namespace engine;

namespace {

class ViewKit : public KitFixture {
 protected:
  void UseScreen(Pixels size) {
    // The size has to be set before the restart, so that the next app begins with it.
    app.Settings().screen_size = size;
    app.Restart();
  }
};

TEST_F(ViewKit, OnEveryScreenTheRightClassActsAndAPinnedButtonTakesATap) {
  using enum AspectManager::Type;
  // The classes do not go by the nearest ratio: 2400 by 1600 is 1.5, closer to 16:10 than to 4:3,
  // and still counts as 4x3. 2960 by 1440 is a little over 2 and counts as 18x9.
  const std::pair<Pixels, AspectManager::Type> screens[] = {
      {{1024, 768}, Resolution_4x3},   {{2400, 1600}, Resolution_4x3},  {{2560, 1600}, Resolution_16x10},
      {{1920, 1080}, Resolution_16x9}, {{2160, 1080}, Resolution_18x9}, {{2960, 1440}, Resolution_18x9}};
  for (const auto& [size, type] : screens) {
    SCOPED_TRACE(size.x);
    UseScreen(size);
    Open(R"(
- {name: Wide only, with: {AspectObject: {m_AspectRatio: Resolution_16x9}}}
- {name: Tablet only, active: false}
- {name: Switch, with: {ui.Router: , AspectAction: {m_Event: {on: /Tablet only, call: SetActive, with: true}}}}
- name: Side camera
  with: {Camera: {main: false, depth: -1}, AspectCamera: {cameraOverrides: [{type: Resolution_18x9, size: 4}]}}
- name: Button
  with:
    Sprite: {fill: Plain, size: 1}
    BoxCollider:
    SpriteButton:
    Alignment: {hAlign: right, vAlign: top, xOffset: -1, yOffset: -1})");
    At("Button")->Get<SpriteButton>()->onClick() += Note("x");
    Player().Tap("Button");
    // Taking the diary and emptying it in one go keeps the clicks of one screen out of the next.
    EXPECT_EQ(std::exchange(diary, {}), "x");
    // The pin stands one unit inside the top right corner. At 1920 by 1080 that is x = 8.89 - 1 =
    // 7.89 and y = 5 - 1 = 4.
    EXPECT_THAT(At("Button")->XY(), IsAt(5.f * size.x / size.y - 1, 4));
    EXPECT_EQ(AspectManager::currentAspectRatio().m_Type, type);
    EXPECT_EQ(At("Wide only")->IsActive(), type == Resolution_16x9);
    // AspectAction names no ratio in this scene, and its event fires on the 4x3 screens.
    EXPECT_EQ(At("Tablet only")->IsActive(), type == Resolution_4x3);
    // 5 is the camera's size where no override matches.
    EXPECT_EQ(At("Side camera")->Get<Camera>()->size, type == Resolution_18x9 ? 4 : 5);
  }
  // The text is the fraction in lowest terms, not the name of the class: 1280 and 800 share 160,
  // which gives 8:5.
  EXPECT_EQ(AspectManager::GetAspectRatio(1280, 800).ToString(), "8:5");
  EXPECT_EQ(AspectManager::GetAspectRatio(1920, 1080).ToString(), "16:9");
}

TEST_F(ViewKit, EachScalePolicySizesTheCamera) {
  // At 100 pixels to a unit, half of 768 is 3.84, the size that keeps the height. Half of 1024 is
  // 5.12, and divided by the 16:9 aspect this gives 2.88, the size that keeps the width. SHOW_ALL
  // leaves the camera at 5. The last column tells whether the camera's aspect is forced too.
  const std::tuple<const char*, float, bool> policies[] = {
      {"SHOW_ALL", 5, false},      {"FIXED_HEIGHT", 3.84f, false}, {"FIXED_WIDTH", 2.88f, false},
      {"NO_BORDER", 2.88f, false}, {"EXACT_FIT", 2.88f, true},     {"STRETCH", 3.84f, true}};
  for (const auto& [policy, size, forced] : policies) {
    app.Restart();
    Open(
        fmt::format("- {{name: A, with: {{MultiScaleCamera: {{desiredWidth: 1024, desiredHeight: 768, "
                    "scalePolicy: {}}}}}}}",
                    policy));
    app.Frames();
    EXPECT_NEAR(Camera::Main()->size, size, 1e-4) << policy;
    EXPECT_EQ(Camera::Main()->forced_aspect.has_value(), forced) << policy;
  }
}

TEST_F(ViewKit, TheGuiCameraIsPreferredAndAPinFollowsIt) {
  Open(R"(
- {name: GUI Camera, with: {Camera: {size: 2, main: false}}}
- {name: Pin, with: {Alignment: {hAlign: center, vAlign: bottom, isUpdate: true}}})");
  // Twice the GUI camera's size of 2, not the 10 units of the main camera, although the GUI camera
  // is marked main: false.
  EXPECT_FLOAT_EQ(GetScreen::height(), 4);
  At("GUI Camera")->SetXY({7, 1});
  app.Frames();
  // The bottom edge lies at 1 - 2 = -1. The pin gets there after the camera has moved because
  // isUpdate places it again.
  EXPECT_THAT(At("Pin")->XY(), IsAt(7, -1));
}

TEST_F(ViewKit, APinCanKeepClearOfTheCutOutAndKeepsItsSizeOnEveryScreen) {
  // A phone wider than 2:1 loses 60 pixels at the left; the view is 10 units high on each of these.
  const std::pair<Pixels, Vec2> cases[] = {{{1600, 720}, {-100.f / 9 + 60.f / 72 + 1, 4}},
                                           {{1280, 720}, {-80.f / 9 + 1, 4}},
                                           {{1024, 768}, {-20.f / 3 + 1, 4}}};
  // On 1600 by 720 the left edge is at -11.11, the cut-out takes 60 / 72 = 0.83 and the offset
  // adds 1, so the pin stands at x = -9.28. The other two screens are narrower than 2:1 and lose
  // nothing.
  for (const auto& [size, at] : cases) {
    SCOPED_TRACE(size.x);
    app.Settings().device = "phone";
    UseScreen(size);
    Open(R"(
- name: Pin
  scale: 2
  with: {Alignment: {hAlign: left, vAlign: top, xOffset: 1, yOffset: -1, isUpdate: true, safeArea: true}})");
    // Several frames let the pin be placed repeatedly, so a scale applied anew each time would
    // drift away from 2.
    app.Frames(3);
    EXPECT_THAT(At("Pin")->XY(), IsAt(at.x, at.y));
    EXPECT_FLOAT_EQ(At("Pin")->LocalScale().x, 2);
  }
}

TEST_F(ViewKit, AnEdgeButtonKeepsItsShareOfTheScreensHeightWhereTheCanvasShrinks) {
  Open(R"(
- name: Canvas
  with: {ui.Canvas: }
  children:
    - {name: Corner, at: [84, -84], with: {ui.Rect: {anchor: TopLeft, size: [136, 136]}, EdgeButton: }}
    - {name: Middle, with: {ui.Rect: {size: [136, 136]}}})");
  const auto box = [](std::string_view path) { return At(path)->Get<ui::Rect>()->WorldBox(); };
  // Back and forth, so that a growth taken twice would show.
  for (const Pixels& size : {Pixels{1024, 768}, Pixels{1280, 720}, Pixels{1600, 720}, Pixels{2048, 1536},
                             Pixels{1024, 768}, Pixels{2400, 1080}}) {
    SCOPED_TRACE(size.x);
    screen::Resize(size);
    app.Frames(2);
    // The layout is measured against a height of 720. At 1024 by 768 the share is 1.067, so the
    // corner button is 145 pixels wide.
    const float height = float(size.y), share = height / 720;
    const Box corner = box("Canvas/Corner");
    EXPECT_NEAR(corner.Size().x, 136 * share, 0.5f);
    EXPECT_NEAR(corner.Center().x, 84 * share, 0.5f);
    // World y grows upwards, so the distance from the top edge is the height less the centre.
    EXPECT_NEAR(height - corner.Center().y, 84 * share, 0.5f);
    // The rest of the canvas still shrinks to keep its width on squarer screens.
    const float shrink = std::min(float(size.x) / 1280, share);
    // At 1024 by 768 the width decides: 1024 / 1280 = 0.8, so this box is 108.8 pixels wide while
    // the corner one has grown.
    EXPECT_NEAR(box("Canvas/Middle").Size().x, 136 * shrink, 0.5f);
  }
}

TEST_F(ViewKit, AZoomStaysWithinTheScreen) {
  Open();
  // Read before the zoom, because the edge moves in once the camera sees less.
  const float right = GetScreen::right();
  Extensions::Zoom(*Camera::Main(), 1, 0.5f, {20, -20, 0}, true, Ease::Linear, Note("there"));
  app.Wait(0.6f);
  // The goal of (20, -20) is held at 2 units from the old right edge and at the old bottom edge, y
  // = -5. The camera keeps its own z of -10 and does not take the goal's 0.
  EXPECT_EQ(At("Main Camera")->Position(), Vec3(right - 2, -5, -10));
  EXPECT_EQ(Camera::Main()->size, 1);
  EXPECT_EQ(diary, "there");
}

TEST_F(ViewKit, ASpriteButtonClicksOnlyWhenUsableAndEveryFadeArrives) {
  Open(R"(
- name: Button
  with: {ui.Router: , Sprite: , BoxCollider: , SpriteButton: {m_Interactable: false, m_DisableColor: "#000000"}})");
  SpriteButton& button = *At("Button")->Get<SpriteButton>();
  // A reference, so the later checks read the colour of that moment.
  const Color& color = button.spriteRenderer()->color;
  button.onClick() += Note("x");
  EXPECT_EQ(color, kBlack);
  Player().Tap("Button");
  button.SetInteractable(true);
  Player().Tap("Button");
  Player().Tap("Button");
  // Three taps but two entries, since the first came while the button was not interactable.
  EXPECT_EQ(diary, "xx");
  // The press animation is still under way here; the fades below give it time to return to 1.
  EXPECT_NE(At("Button")->LocalScale(), Vec3(1));

  button.SetEnabled(false);
  EXPECT_EQ(color, kBlack);
  button.SetEnabled(true);
  // Each goal differs from the colour before it, the first from the black of the disabled state,
  // so a jump straight to the goal would fail the check at 0.1 seconds. By 0.25 the colour must
  // match exactly.
  for (const Color goal : {kWhite, kBlack, kClear}) {
    button.SetColor(goal);
    app.Wait(0.1f);
    EXPECT_NE(color, goal);
    app.Wait(0.15f);
    EXPECT_EQ(color, goal);
  }
  EXPECT_EQ(At("Button")->LocalScale(), Vec3(1));
}

TEST_F(ViewKit, AnOutlineLeavesNoTintBehind) {
  Open(R"(
- {name: Organ, with: {Sprite: , Outline: {_Color: "#000000"}}}
- {name: Star, with: {Sprite: , outline_res: {color: "#000000"}}})");
  app.Frames();
  // Outline waits for this call, whereas outline_res on Star works without one.
  At("Organ")->Get<Outline>()->Enable();
  for (const char* name : {"Organ", "Star"}) {
    const Material& material = At(name)->Get<Sprite>()->material;
    // Switching the object off must give the default shader back, and switching it on again must
    // bring the outline back. The black outline colour may not end up in the material's tint.
    for (const bool active : {true, false, true}) {
      At(name)->SetActive(active);
      app.Frames();
      EXPECT_EQ(material.shader, active ? Shader::Outline : Shader::Default) << name;
      EXPECT_EQ(material.Tint(), kWhite) << name;
    }
  }
  // The object stays active here, so it is Disable alone that restores the shader.
  At("Organ")->Get<Outline>()->Disable();
  app.Frames();
  EXPECT_EQ(At("Organ")->Get<Sprite>()->material.shader, Shader::Default);
}

TEST_F(ViewKit, BarsShowTheirValue) {
  Open(R"(
- name: Bar
  with: {ui.Rect: {size: [200, 20]}, ui.Image: , FillBar: {m_HandleRect: ./Handle}, Indicator: {fillerImage: ., value: 0.4}}
  children: [{name: Handle, with: {ui.Rect: {anchor: Fill}}}])");
  FillBar& bar = *At("Bar")->Get<FillBar>();
  // 40 of 200 pixels, a share of 0.2 before the test sets any value.
  EXPECT_THAT(bar.handleRect()->Size(), IsAt(40, 20));
  bar.SetDirection(FillBar::Direction::RightToLeft);
  bar.SetValue(0.75f);
  // From right to left the handle is anchored at the right and begins at 1 - 0.75 = 0.25.
  EXPECT_EQ(bar.handleRect()->Anchors(), (Box{{0.25f, 0}, {1, 1}}));
  bar.SetValue(1.5f);
  EXPECT_EQ(bar.value(), 1);
  app.Frames();
  // The indicator fills the image from its own value, untouched by the bar's 1.
  EXPECT_EQ(At("Bar")->Get<ui::Image>()->FillAmount(), 0.4f);
}

}  // namespace
