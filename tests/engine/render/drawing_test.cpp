/*
 * Renders small scenes into an offscreen window and checks the pixels, along with how much work
 * the drawing took. Show loads a scene text behind a fixed camera, a test then changes objects
 * through FindObject and SpriteOf, and Shows captures a fresh frame and compares single spots
 * given in world units. Tests of partial drawing call DrawFrame instead, whose answer is empty
 * when nothing had to be drawn, and compare ReadWindow with the picture left after
 * ForgetWindowPicture and another DrawFrame. LastDrawStatistics speaks of the latest frame, so it
 * has to be read before anything else is drawn.
 */
#include <gtest/gtest.h>

#include "engine/core/memory.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/window/window.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// Paints whatever a test tells it to.
class Sketch final : public Renderer {
 public:
  // An empty std::function throws when called, so paint must be set before the first frame that
  // draws this object.
  void Draw(Painter& painter) const override { paint(painter); }
  bool IsOverlay() const override { return overlay; }

  std::function<void(Painter&)> paint;
  bool overlay = false;
};

/// The screen shows -2 to 2 both ways, at 50 pixels to a unit.
class Drawing : public testing::Test {
 protected:
  // A place in world units and the colour expected there, alpha included.
  struct Spot {
    Vec2 at;
    Color color;
  };

  void Show(std::string_view objects) {
    // Doubled braces are fmt's escape for single ones. The scene text passed in is an argument,
    // not part of the format, so its own braces stay single. The camera comes first and is named,
    // so that tests can find and change it.
    app.StartWith(fmt::format(
        "[{{name: Camera, at: [0, 0, -10], with: {{Camera: {{size: 2, forced_aspect: 1}}}}}}, {}]", objects));
  }

  static Ref<Sprite> SpriteOf(std::string_view name) { return FindObject(name)->Get<Sprite>(); }

  static testing::AssertionResult Shows(std::initializer_list<Spot> spots) {
    // The span only borrows the list, which lives until the call is over.
    return ShowsAll(std::span(spots.begin(), spots.size()));
  }

  static testing::AssertionResult ShowsAll(std::span<const Spot> spots) {
    const Bitmap frame = CaptureFrame();
    for (const auto& [at, color] : spots) {
      // From world units to pixels, with y growing upwards: (0.2, 0.8) gives (110, 140), and the
      // middle of the view gives (100, 100).
      const Color seen = frame.Get(Pixels((at + 2.f) * 50.f));
      const Color miss = seen - color;
      // The worst of the four channels decides. A limit of 0.02 is about five steps of 255, which
      // forgives rounding in blends but not a wrong colour. The first spot that misses ends the
      // check and is named in the failure.
      if (std::max({std::abs(miss.r), std::abs(miss.g), std::abs(miss.b), std::abs(miss.a)}) < 0.02f) continue;
      return testing::AssertionFailure() << fmt::format("({}, {}) is {:.2f} {:.2f} {:.2f} {:.2f}", at.x, at.y, seen.r,
                                                        seen.g, seen.b, seen.a);
    }
    return testing::AssertionSuccess();
  }

  // Members are built in this order and destroyed in reverse, so the window comes up after the app
  // and goes before it. The size of 200 is what makes 50 pixels to a unit true for a view 4 units
  // high.
  TestApp app{RegisterRender, {.screen_size = {200, 200}}};
  Window window{"Test", WindowMode::Offscreen};
};

TEST_F(Drawing, OrderIsSortingLayerThenOrderThenDepthThenAge) {
  // Both start in one layer with equal order and depth, so the later one, Green, lies on top. Each
  // step below then lets a stronger rule overturn the result of the one before.
  Show(R"({name: Red, with: {Sprite: {fill: Plain, size: 1, color: "#FF0000"}}},
          {name: Green, with: {Sprite: {picture: render/shapes#square, color: "#00FF00"}}})");
  EXPECT_TRUE(Shows({{{0, 0}, kGreen}}));
  // The camera looks from z -10, so even this tiny step brings Red nearer and beats age. Next,
  // order beats depth, and then the sorting layer beats order.
  FindObject("Red")->SetZ(-0.000001f);
  EXPECT_TRUE(Shows({{{0, 0}, kRed}}));
  SpriteOf("Green")->order = 1;
  EXPECT_TRUE(Shows({{{0, 0}, kGreen}}));
  SpriteOf("Green")->sorting_layer = SortingLayer("Background");
  EXPECT_TRUE(Shows({{{0, 0}, kRed}}));
  SpriteOf("Red")->SetEnabled(false);
  EXPECT_TRUE(Shows({{{0, 0}, kGreen}}));
}

TEST_F(Drawing, APictureStandsUprightOnItsPivotAndMirrors) {
  Show("{name: Flag, with: {Sprite: {picture: render/shapes#flag}}}");
  // The pivot is the lower left corner: the picture fills 0 to 1 both ways, and a spot just left
  // of it is black.
  EXPECT_TRUE(Shows({{{0.2, 0.8}, kRed}, {{0.8, 0.5}, kGreen}, {{0.2, 0.2}, kBlue}, {{-0.2, 0.2}, kBlack}}));
  SpriteOf("Flag")->flip_x = true;
  EXPECT_TRUE(Shows({{{-0.2, 0.8}, kRed}, {{-0.8, 0.5}, kGreen}, {{0.2, 0.2}, kBlack}}));
  // The flip is still on, so the negative x scale mirrors a second time and red is back at x 0.2,
  // while y is mirrored once, to -0.8.
  FindObject("Flag")->SetLocalScale({-1, -1, 0});
  EXPECT_TRUE(Shows({{{0.2, -0.8}, kRed}, {{0.8, -0.5}, kGreen}}));
}

TEST_F(Drawing, SlicesKeepTheirBordersAndTilesRepeat) {
  Show(R"({name: Panel, at: [0, 1], with: {Sprite: {picture: render/shapes#panel, fill: Sliced, size: [4, 2]}}},
          {name: Tiles, at: [-2, -2], with: {Sprite: {picture: render/shapes#flag, fill: Tiled, size: [2.3, 1]}}})");
  // The panel spans x -2 to 2 and y 0 to 2. Its border is red 0.05 in from the left and 0.15 down
  // from the top, and the middle is blue 0.2 and 0.3 in. Stretched along with the panel, the
  // border would reach further.
  EXPECT_TRUE(
      Shows({{{-1.95, 1}, kRed}, {{-1.8, 1}, kBlue}, {{0, 1.85}, kRed}, {{0, 1.7}, kBlue}, {{0, 0.16}, kBlue}}));
  // Copies one unit wide start at x -2, -1 and 0, and the width of 2.3 cuts the last one off at
  // 0.3. So 0.26 still shows the third copy's red, and 0.4 shows nothing.
  EXPECT_TRUE(Shows({{{-0.8, -1.2}, kRed}, {{-0.2, -1.2}, kGreen}, {{0.26, -1.2}, kRed}, {{0.4, -1.2}, kBlack}}));
}

TEST_F(Drawing, AlphaMixesAndAdditiveAddsInOneCall) {
  Show(R"({name: Red, with: {Sprite: {fill: Plain, size: [4, 1], color: "#FF0000"}}},
          {name: Veil, at: [-1, 0], with: {Sprite: {fill: Plain, size: 1, color: [0, 0, 1, 0.5]}}},
          {name: Light, at: [1, 0], with: {Sprite: {fill: Plain, size: 1, color: "#0000FF",
                                                    material: {blend: Additive, alpha: 0.5}}}})");
  // Mixing takes half the red away, giving (0.5, 0, 0.5); adding keeps all of it and puts half the
  // blue on top, giving (1, 0, 0.5).
  EXPECT_TRUE(Shows({{{-1, 0}, {0.5, 0, 0.5, 1}}, {{1, 0}, {1, 0, 0.5, 1}}}));
  EXPECT_EQ(LastDrawStatistics().draw_calls, 1);
}

// Plain colour reads no texture; it must look as a white picture of its colour does, opaque, blended and added.
TEST_F(Drawing, PlainColourLooksAsAWhitePictureOfItsColour) {
  // Each P sprite is plain and stands at y 1, above the W sprite of the same colour and material
  // at y -1. The ground under both gives the blended pairs something to mix with.
  Show(R"({name: Ground, with: {Sprite: {fill: Plain, size: 4, color: "#336699", order: -1}}},
          {name: P0, at: [-1.5, 1], with: {Sprite: {fill: Plain, size: 0.8, color: "#7F8081"}}},
          {name: W0, at: [-1.5, -1], with: {Sprite: {picture: render/shapes#square, size: 0.8, color: "#7F8081"}}},
          {name: P1, at: [-0.5, 1], with: {Sprite: {fill: Plain, size: 0.8, color: "#3B2A4AA0"}}},
          {name: W1, at: [-0.5, -1], with: {Sprite: {picture: render/shapes#square, size: 0.8, color: "#3B2A4AA0"}}},
          {name: P2, at: [0.5, 1], with: {Sprite: {fill: Plain, size: 0.8, color: "#FDFE0113"}}},
          {name: W2, at: [0.5, -1], with: {Sprite: {picture: render/shapes#square, size: 0.8, color: "#FDFE0113"}}},
          {name: P3, at: [1.5, 1], with: {Sprite: {fill: Plain, size: 0.8, color: "#C08040",
                                                   material: {blend: Additive, alpha: 0.5}}}},
          {name: W3, at: [1.5, -1], with: {Sprite: {picture: render/shapes#square, size: 0.8, color: "#C08040",
                                                   material: {blend: Additive, alpha: 0.5}}}})");
  const Bitmap frame = CaptureFrame();
  for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    const Color plain = frame.Get(Pixels((Vec2{x, 1} + 2.f) * 50.f)),
                picture = frame.Get(Pixels((Vec2{x, -1} + 2.f) * 50.f));
    const Color miss = plain - picture;
    // One step of 255 may differ through rounding; two may not.
    EXPECT_LE(std::max({std::abs(miss.r), std::abs(miss.g), std::abs(miss.b), std::abs(miss.a)}), 1.5f / 255) << x;
    // Compared with the bare ground between the two, since a pair of which neither was drawn would
    // match as well.
    EXPECT_NE(plain, frame.Get(Pixels((Vec2{x, 0} + 2.f) * 50.f))) << x;
  }
}

TEST_F(Drawing, CallsAreMergedOnlyWhereThatCannotShow) {
  // A, B and C stand clear of each other, with gaps of 0.2, so their drawing order cannot show.
  // Far off lies outside the view, which ends at x 2, and must not cost a call.
  Show(R"({name: A, at: [-1.2, 0], with: {Sprite: {fill: Plain, size: 1, color: "#FF0000"}}},
          {name: B, with: {Sprite: {picture: render/shapes#square}}},
          {name: C, at: [1.2, 0], with: {Sprite: {fill: Plain, size: 1, color: "#0000FF"}}},
          {name: Far off, at: [9, 0], with: {Sprite: {picture: render/meadow#star}}})");
  EXPECT_TRUE(Shows({{{-1.2, 0}, kRed}, {{0, 0}, kWhite}, {{1.2, 0}, kBlue}}));
  EXPECT_EQ(LastDrawStatistics().draw_calls, 2);
  // C now spans x 0 to 1 and overlaps B, which ends at 0.5. Were C still drawn together with A
  // before B, the spot at 0.2 would be white.
  FindObject("C")->SetX(0.5f);
  EXPECT_TRUE(Shows({{{-0.2, 0}, kWhite}, {{0.2, 0}, kBlue}}));
}

TEST_F(Drawing, PicturesOfDrawingsThatASceneLoadsTogetherShareCallsWhateverTheirStacking) {
  app.Write("Discs.scene.yaml", R"(objects:
    - {name: Camera, at: [0, 0, -10], with: {Camera: {size: 2}}}
    - {name: Disc, with: {Sprite: {picture: render/shapes#disc, color: "#00FF00"}}})");
  // By depth the card lies between the two discs, so neither disc may change places with it: at x
  // -0.3 the card covers Back, and at 0.3 Front covers the card. One call must keep that order
  // although two drawings are involved.
  Show(R"({name: Back, at: [-0.6, 0, 0], with: {Sprite: {picture: render/shapes#disc, color: "#FF0000"}}},
          {name: Card, at: [0, 0, -0.1], with: {Sprite: {picture: render/meadow#card, color: "#0000FF"}}},
          {name: Front, at: [0.6, 0, -0.2], with: {Sprite: {picture: render/shapes#disc, color: "#00FF00"}}})");
  const Color card{0, 0, 222 / 255.f, 1};
  EXPECT_TRUE(Shows({{{-0.9, 0}, kRed}, {{-0.3, 0}, card}, {{0.3, 0}, kGreen}, {{0.9, 0}, kGreen}}));
  EXPECT_EQ(LastDrawStatistics().draw_calls, 1);

  // Those that stay when another scene opens move to new places, and those that come with it join them.
  for (const auto& [scene, spots] : {std::pair{"Discs", std::vector<Spot>{{{0, 0}, kGreen}, {{-0.9, 0}, kBlack}}},
                                     {"Test", std::vector<Spot>{{{-0.9, 0}, kRed}, {{-0.3, 0}, card}}}}) {
    // Opens Discs and then returns to Test, so pictures have to show correctly both when a scene
    // replaces another and when the first comes back.
    const auto load = scenes::Load(scene);
    ASSERT_TRUE(app.Until([&] { return load->IsDone(); }));
    for (const Spot& spot : spots) EXPECT_TRUE(Shows({spot})) << scene;
  }
  EXPECT_EQ(LastDrawStatistics().draw_calls, 1);
}

TEST_F(Drawing, ClearPartsAndWhatABackdropHidesAreNotPainted) {
  Show(R"({name: Hidden, with: {Sprite: {fill: Plain, size: 4}}},
          {name: Backdrop, scale: 3, with: {Sprite: {picture: render/shapes#coarse}}},
          {name: Hoop, scale: 0.4, with: {Sprite: {picture: render/shapes#hoop, color: "#0000FF"}}})");
  // The hoop must show all the way round at radius 1.88, and its clear middle must let the
  // backdrop's green through at radius 1.
  for (float angle = 0; angle < 360; angle += 10) {
    EXPECT_TRUE(Shows({{DirectionOf(angle) * 1.88f, kBlue}, {DirectionOf(angle), kGreen}}));
  }
  // The backdrop covers the screen, and the hoop a little of it.
  EXPECT_GT(LastDrawStatistics().overdraw, 1.05f);
  // Hidden fills the view, so painting it under the backdrop would bring the overdraw to 2 or
  // more.
  EXPECT_LT(LastDrawStatistics().overdraw, 1.5f);
  // Half clear, the backdrop hides nothing any more: half its green over white gives (0.5, 1,
  // 0.5), which comes out only if Hidden is painted again.
  SpriteOf("Backdrop")->color.a = 0.5f;
  EXPECT_TRUE(Shows({{{0, 0}, {0.5, 1, 0.5, 1}}}));
}

TEST_F(Drawing, OpaquePlainColourOverTheWholeViewHidesAllThatCameBefore) {
  Show(R"({name: Backdrop, scale: 3, with: {Sprite: {picture: render/shapes#coarse}}},
          {name: Curtain, with: {Sprite: {fill: Plain, size: 5, color: "#FF0000", order: 1}}})");
  EXPECT_TRUE(Shows({{{0, 0}, kRed}, {{1.9, 1.9}, kRed}}));
  // The curtain, 5 units wide over a view of 4, counts once, and a backdrop painted under it would
  // count again. Half clear, it needs both layers, hence about 2 below.
  EXPECT_LT(LastDrawStatistics().overdraw, 1.05f);
  SpriteOf("Curtain")->color.a = 0.5f;
  EXPECT_TRUE(Shows({{{0, 0}, {0.5, 0.5, 0, 1}}}));
  EXPECT_GT(LastDrawStatistics().overdraw, 1.95f);
}

TEST_F(Drawing, MasksFollowTheirObject) {
  Show(R"({name: Mask, scale: 2, with: {SpriteMask: {picture: render/shapes#disc}}},
          {name: In, with: {Sprite: {fill: Plain, size: 4, color: "#FF0000", masked: Inside}}},
          {name: Out, with: {Sprite: {fill: Plain, size: [4, 2], color: "#0000FF", masked: Outside}}})");
  // The disc covers the middle but not (0.9, 0.9), which is 1.27 away from it. Out is only 2 high,
  // so at (0, 1.5), beyond both the disc and Out, nothing is painted.
  EXPECT_TRUE(Shows({{{0, 0}, kRed}, {{0.9, 0.9}, kBlue}, {{1.5, 0}, kBlue}, {{0, 1.5}, kBlack}}));
  FindObject("Mask")->SetY(1.5f);
  EXPECT_TRUE(Shows({{{0, 0}, kBlue}, {{0, 1.5}, kRed}}));
  // A mask without any area has no inside: In vanishes altogether and Out shows in full.
  FindObject("Mask")->SetLocalScale(0);
  EXPECT_TRUE(Shows({{{0, 0.8}, kBlue}, {{0, 1.5}, kBlack}}));
}

TEST_F(Drawing, AnOutlineSurroundsTheInkOfOneSpriteOnly) {
  Show(R"({name: Outlined, at: [-1, 0], with: {Sprite: {picture: render/shapes#disc}}},
          {name: Other, at: [1, 0], with: {Sprite: {picture: render/shapes#disc}}})");
  Material& material = SpriteOf("Outlined")->material;
  material.shader = FindShader("Sprites/Outline").value();
  material.SetColor("_Color", kRed);
  material.SetFloat("_OutLineSpread", 0.01f);
  // Red lies 0.6 from the disc's centre and has ended at 0.8. The corner spots in the next check
  // are black, so the outline follows the round ink and not the picture's rectangle. The other
  // disc shares the picture and must get no outline.
  EXPECT_TRUE(Shows({{{-1, 0}, kWhite}, {{-1.6, 0}, kRed}, {{-1, 0.6}, kRed}, {{-1.8, 0}, kBlack}}));
  EXPECT_TRUE(Shows({{{-1.65, 0.65}, kBlack}, {{-0.35, -0.65}, kBlack}, {{1, 0}, kWhite}, {{1.6, 0}, kBlack}}));
  material.SetFloat("_isEnable", 0);
  EXPECT_TRUE(Shows({{{-1, 0}, kWhite}, {{-1.6, 0}, kBlack}}));
}

TEST_F(Drawing, CamerasStackByDepthAndOverlaysComeLast) {
  // Far is 4 units before the second camera, where a view angle of 90 degrees shows 8 units, so it
  // appears at half size: x 0.5 to 1.5 and y -0.5 to 0.5. Behind is at the back of that camera and
  // must not show in it. Ground has order 9 so that whatever the first camera draws of the other
  // two lies under it. The empty clear keeps the first camera's picture.
  Show(
      R"({name: Second, at: [0, 0, -2], with: {Camera: {perspective: true, field_of_view: 90, forced_aspect: 1, depth: 1, clear: ~, layers: UI}}},
          {name: Ground, with: {Sprite: {fill: Plain, size: 4, color: "#00FF00", order: 9}}},
          {name: Far, at: [2, 0, 2], layer: UI, with: {Sprite: {fill: Plain, size: 2, color: "#FF0000"}}},
          {name: Behind, at: [0, 0, -3], layer: UI, with: {Sprite: {fill: Plain, size: 9}}})");
  const Ref<Sketch> overlay = Object::Create("Overlay")->Add<Sketch>();
  overlay->overlay = true;
  // Far below Ground's order, yet the overlay must still come out on top.
  overlay->order = -500;
  overlay->paint = [](Painter& painter) {
    // In world units the clip begins at (1.2, 0), so the blue that fills the screen shows at (1.4,
    // 0.2) but not at (1.4, -0.2).
    painter.PushClip({{160, 100}, {200, 200}});
    painter.DrawPicture({}, {{0, 0}, {200, 200}}, kBlue);
  };
  EXPECT_TRUE(
      Shows({{{0.6, 0.4}, kRed}, {{0.4, 0}, kGreen}, {{1, 0.6}, kGreen}, {{1.4, 0.2}, kBlue}, {{1.4, -0.2}, kRed}}));
}

TEST_F(Drawing, ATargetKeepsWhatIsDrawnAndStampedAndCanEraseASprite) {
  // The eye sees x 49 to 51 and y -1 to 1 at 10 texels to a unit, so Brush whitens the upper left
  // quarter, round texel (5, 15). With an empty clear nothing wipes that out when Brush is
  // destroyed.
  Show(R"({name: Eye, at: [50, 0, -10], with: {Camera: {target_size: 20, size: 1, clear: ~}}},
          {name: Brush, at: [49.5, 0.5], with: {Sprite: {fill: Plain, size: 1}}},
          {name: Dust, with: {Sprite: {fill: Plain, size: 4, color: "#FF0000"}}})");
  const auto target = FindObject("Eye")->Get<Camera>()->target;
  SpriteOf("Dust")->material.SetPicture("_MaskTex", Picture(target));
  app.Frames();
  FindObject("Brush")->Destroy();
  EXPECT_EQ(target->Read().Get({5, 15}), kWhite);
  EXPECT_EQ(target->Read().Get({5, 5}), kClear);

  target->Edit().Stamp(Bitmap({10, 10}, kWhite), {15, 5});
  app.Frames(2);
  // Dust stretches the 20 texels over 4 units, 5 to a unit: (-1, 1) reads texel (5, 15), which was
  // drawn, and (1, -1) reads (15, 5), which was stamped. Both erase it there, and the clear
  // quarters leave it red.
  EXPECT_TRUE(Shows({{{-1, 1}, kBlack}, {{1, -1}, kBlack}, {{1, 1}, kRed}, {{-1, -1}, kRed}}));
}

TEST_F(Drawing, LinesAndTextAppearWhereTheirBoundsSay) {
  Show(R"({name: Line, with: {Line: {points: [[-2, -1], [0, -1], [0, -2]], start_width: 0.4, end_width: 0.4}}},
          {name: Text, at: [0, 1], with: {WorldText: {text: "<color=red>Н</color>", size: 2, outline: 0.1,
                                                      outline_color: "#0000FF"}}})");
  // Half the width is 0.2, so the line's edge is at y -0.8: -0.85 is inside and -0.7 is not. The
  // spot at (0.15, -0.85) lies in the outer corner of the bend, which must be filled.
  EXPECT_TRUE(Shows({{{-1, -0.85}, kWhite}, {{0.15, -0.85}, kWhite}, {{-1, -0.7}, kBlack}, {{0.3, -1.5}, kBlack}}));
  // The letter's crossbar runs through the middle, at y 1.03; just under it comes the outline, and
  // further down nothing.
  EXPECT_TRUE(Shows({{{0, 1.03}, kRed}, {{0, 0.8}, kBlue}, {{0, 0.4}, kBlack}}));
}

TEST_F(Drawing, APictureDrawnSmallMixesItsTexelsEvenlyOnEveryScene) {
  constexpr Color kPurple{0.5f, 0, 0.5f, 1};
  app.Write("Other.scene.yaml", R"(objects: [{name: Camera, at: [0, 0, -10], with: {Camera: {size: 2}}},
                                            {name: Lines, scale: 0.5, with: {Sprite: {picture: render/shapes#lines}}}])");
  // Seven texels to a pixel: without smaller levels each pixel would show one line's colour.
  Show("{name: Lines, scale: 0.2857143, with: {Sprite: {picture: render/shapes#lines}}}");
  EXPECT_TRUE(Shows({{{0, 0}, kPurple}, {{0.31, 0.5}, kPurple}, {{-0.5, -0.29}, kPurple}, {{0.77, -0.83}, kPurple}}));
  // And again when its page comes back for another scene.
  for (const std::string_view scene : {"Other", "Test"}) {
    // Other shows the same picture at scale 0.5, which is 4 texels to a pixel instead of 7, before
    // Test returns to the first size.
    const auto load = scenes::Load(scene);
    ASSERT_TRUE(app.Until([&] { return load->IsDone(); }));
    EXPECT_TRUE(Shows({{{0, 0}, kPurple}, {{0.31, 0.5}, kPurple}, {{-0.5, -0.29}, kPurple}})) << scene;
  }
}

TEST_F(Drawing, ATextureTakesRoomForSmallerLevelsOnlyWhenDrawnSmallAndThenForTwoOfThem) {
  if (!memory::MakesLargeRooms()) GTEST_SKIP() << "the driver's textures are counted only in large rooms";
  constexpr int kSide = 1024;
  constexpr std::size_t kTexels = std::size_t{kSide} * kSide * 4;
  constexpr Color kPurple{0.5f, 0, 0.5f, 1};
  Show("{name: Stripes, with: {Sprite: {}}}");
  // Drawn once before measuring, so that what the first frame itself takes is not counted as a
  // texture's.
  CaptureFrame();
  // Red and blue columns, which a picture drawn small mixes from its smaller levels.
  Bitmap stripes({kSide, kSide}, kBlue);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; x += 2) stripes.Set({x, y}, kRed);
  }
  std::vector<std::shared_ptr<WritableTexture>> textures;  // each kept, so that what the next takes shows alone
  // Answers how many bytes the large rooms grew by while one new texture was first drawn. At 50
  // pixels to a unit, a size of 20 gives 1000 pixels to 1024 texels, and a size of 4 gives 200,
  // about five texels to each. A level of half the side takes a quarter of the bytes, so two
  // smaller ones add 1/4 and 1/16 of the 4194304.
  const auto room_for_stripes = [&](float size) {
    const Ref<Sprite> sprite = SpriteOf("Stripes");
    sprite->picture = Picture(textures.emplace_back(std::make_shared<WritableTexture>(stripes)));
    sprite->size = Vec2(size);
    const std::size_t before = memory::HeldInLargeRooms();
    CaptureFrame();
    return memory::HeldInLargeRooms() - before;
  };
  // Five hundred pixels of the screen to a thousand texels: at its size.
  EXPECT_EQ(room_for_stripes(20), kTexels);
  // Five texels to a pixel.
  EXPECT_EQ(room_for_stripes(4), kTexels + kTexels / 4 + kTexels / 16);
  EXPECT_TRUE(Shows({{{0, 0}, kPurple}, {{1.5, -1.5}, kPurple}}));
}

TEST_F(Drawing, APictureCutIntoPatchesLooksAsItDoesWhole) {
  Show(R"({name: Ground, with: {Sprite: {fill: Plain, size: 4, color: "#00FF00"}}},
          {name: Slab, with: {Sprite: {picture: render/slab#slab}}})");
  const Ref<Sprite> slab = SpriteOf("Slab");
  const Picture cut = slab->picture;
  // Without patches of both kinds the loop would compare the whole picture with itself and prove
  // nothing.
  ASSERT_FALSE(cut.Patches().empty());
  ASSERT_FALSE(cut.SolidPatches().empty());
  // Drawn at full size and just above, at and just below half size, and small; on the pixel grid and off it.
  for (const float scale : {1.f, 0.7f, 0.5f, 0.49f, 0.3f}) {
    for (const Vec2& at : {Vec2{0, 0}, Vec2{0.0137f, -0.0291f}, Vec2{-0.61f, 0.37f}}) {
      slab->GetObject().SetLocalScale(Vec3(scale));
      slab->GetObject().SetLocalPosition(Vec3(at, 0));
      slab->picture = cut;
      const Bitmap patched = CaptureFrame();
      // Only the patches differ between the two captures; place and scale stay, so each difference
      // comes from the cutting.
      slab->picture = cut.WithoutPatches();
      const Bitmap whole = CaptureFrame();
      int worst = 0;
      for (int y = 0; y < whole.Size().y; ++y) {
        for (int x = 0; x < whole.Size().x; ++x) {
          const Color miss = patched.Get({x, y}) - whole.Get({x, y});
          // The largest difference of any channel at any pixel, in steps of 255. One step is
          // allowed for rounding.
          worst = std::max(worst, static_cast<int>(std::lround(255 * std::max({std::abs(miss.r), std::abs(miss.g),
                                                                               std::abs(miss.b), std::abs(miss.a)}))));
        }
      }
      EXPECT_LE(worst, 1) << "scale " << scale << " at " << at.x << ", " << at.y;
    }
  }
}

TEST_F(Drawing, LettersMadeAfterTheFontPageWasUploadedShowToo) {
  Show(R"({name: Text, at: [0, 1], with: {WorldText: {text: "<color=red>.</color>", size: 2}}})");
  // A full stop sits low, so the spot is black, but drawing it has already sent the font's page to
  // the device. The letter set next is a new one and shows only if the page is sent again.
  EXPECT_TRUE(Shows({{{0, 1.03}, kBlack}}));
  FindObject("Text")->Get<WorldText>()->text = "<color=red>Н</color>";
  app.Frames(1);
  EXPECT_TRUE(Shows({{{0, 1.03}, kRed}}));
}

TEST_F(Drawing, AFrameDrawsOnlyWhatChangedAndTheWindowThenShowsTheWholePicture) {
  Show(R"({name: Back, with: {Sprite: {picture: render/shapes#coarse, color: "#808080", order: -1}}},
          {name: Red, at: [-1, 1], with: {Sprite: {fill: Plain, size: 0.5, color: "#FF0000"}}},
          {name: Green, at: [-0.8, 1], with: {Sprite: {fill: Plain, size: 0.5, color: "#00FF00"}}},
          {name: Mask, at: [1, -1], scale: 0.5, with: {SpriteMask: {picture: render/shapes#disc}}},
          {name: In, at: [1, -1], with: {Sprite: {fill: Plain, size: 1, color: "#0000FF", masked: Inside}}},
          {name: Canvas, at: [-1, -1], with: {Sprite: {size: 1}}},
          {name: Text, at: [1, 1], with: {WorldText: {text: "a", size: 1}}})");
  // Pictures that can be edited, one seen directly and one only through the mask, so that a change
  // of texels is tested by both ways.
  const auto canvas = std::make_shared<WritableTexture>(Bitmap({8, 8}, kWhite));
  SpriteOf("Canvas")->picture = Picture(canvas);
  const auto stencil = std::make_shared<WritableTexture>(Bitmap({8, 8}, kWhite));
  FindObject("Mask")->Get<SpriteMask>()->picture = Picture(stencil);
  EXPECT_FALSE(DrawFrame().empty());
  // Sending the pictures to the device as they were first drawn changed nothing that shows.
  EXPECT_TRUE(DrawFrame().empty());

  // Whatever drew the window's picture, it is the one that a frame drawn in full leaves there.
  const auto drawn_whole = [] {
    // Forgetting the window's picture forces a frame drawn in full. It also leaves the window up
    // to date, so the next change is measured from there.
    ForgetWindowPicture();
    DrawFrame();
    return ReadWindow();
  };
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const std::vector<Change> changes{
      {"moved", [] { FindObject("Red")->SetX(-1.5f); }},
      {"recoloured", [] { SpriteOf("Green")->color = kBlue; }},
      {"reordered", [] { SpriteOf("Red")->order = 2; }},
      {"hidden", [] { SpriteOf("Green")->SetEnabled(false); }},
      {"mask moved", [] { FindObject("Mask")->SetX(0.8f); }},
      {"texels edited",
       [&] {
         canvas->Edit().Set({4, 4}, kRed);
       }},
      {"mask's texels edited",
       [&] {
         stencil->Edit().Set({4, 4}, kClear);
       }},
      {"text changed", [] { FindObject("Text")->Get<WorldText>()->text = "b"; }},
      {"cleared otherwise", [] { FindObject("Camera")->Get<Camera>()->clear = kBlue; }},
  };
  // The changes pile up: each one starts from the scene that those before it left.
  for (const Change& change : changes) {
    change.make();
    app.Frames(1);
    EXPECT_FALSE(DrawFrame().empty()) << change.name;
    // Read before drawn_whole draws over it, as this is the picture put together from the old one
    // and the changed parts.
    const Bitmap picture = ReadWindow();
    // Nothing changed since, not even by sending what changed to the device.
    EXPECT_TRUE(DrawFrame().empty()) << change.name;
    EXPECT_EQ(LastDrawStatistics().painted, 0) << change.name;
    EXPECT_EQ(picture, drawn_whole()) << change.name;
  }
  FindObject("Red")->SetX(-1.4f);
  app.Frames(1);
  DrawFrame();
  // Red moves by 5 pixels, so its old and new places together cover 30 by 25 of the 200 by 200
  // pixels. Even rounded up to larger areas, that must stay well below a full drawing.
  EXPECT_LT(LastDrawStatistics().painted, LastDrawStatistics().overdraw / 4);
}

// A batch is drawn in one call over the rectangles that it meets only where it draws nothing between them, which each
// view's own triangles tell: here the camera's may be, and the overlay's, which also lies between, may not.
TEST_F(Drawing, EachViewIsDrawnOverSeveralChangedRectanglesByWhereItsOwnTrianglesLie) {
  // In pixels, Low and Lower lie round (20, 30) and (40, 50), and High round (160, 170). The
  // overlay's corner squares change near the same two places, while its half clear square in the
  // middle stays as it is.
  Show(R"({name: Low, at: [-1.6, -1.4], with: {Sprite: {fill: Plain, size: 0.2}}},
          {name: Lower, at: [-1.2, -1], with: {Sprite: {fill: Plain, size: 0.2}}},
          {name: High, at: [1.2, 1.4], with: {Sprite: {fill: Plain, size: 0.2}}})");
  Color corners = kRed;
  const Ref<Sketch> overlay = Object::Create("Overlay")->Add<Sketch>();
  overlay->overlay = true;
  overlay->paint = [&](Painter& painter) {
    painter.DrawPicture({}, {{20, 20}, {30, 30}}, corners);
    painter.DrawPicture({}, {{90, 90}, {110, 110}}, {1, 1, 1, 0.5f});
    painter.DrawPicture({}, {{150, 170}, {160, 180}}, corners);
  };
  app.Frames(1);
  DrawFrame();
  for (const Color color : {kGreen, kBlue}) {
    // The overlay's function holds a reference to this variable, so the new colour is used the
    // next time it paints.
    corners = color;
    for (const char* name : {"Low", "Lower", "High"}) SpriteOf(name)->color = color;
    app.Frames(1);
    ASSERT_EQ(DrawFrame().size(), 2);
    // One call for the camera's batch, which has nothing between the rectangles, and one for each
    // rectangle for the overlay. Drawn once over both, its half clear middle would be blended onto
    // itself, and the comparison with a full drawing below would show that.
    EXPECT_EQ(LastDrawStatistics().draw_calls, 3);
    const Bitmap picture = ReadWindow();
    ForgetWindowPicture();
    DrawFrame();
    EXPECT_EQ(picture, ReadWindow());
  }
}

// Drawn through the world, a picture's place is rounded at the size of the traveller's, differently at each step, and
// it damages all the screen under it in every frame.
TEST_F(Drawing, WhatTravelsWithACameraStaysOnItsPixels) {
  // The eye hangs under a rig of its own, so that what travels alongside it is carried two objects up.
  app.StartWith(R"([{name: Voyage, children: [{name: Rig, at: [0, 0, -5], children: [{name: Eye, at: [0, 7.3, -6.2],
      angle: [16, 0, 0], with: {Camera: {perspective: true, field_of_view: 60, forced_aspect: 1, clear: "#000000"}},
      children: [{name: Carried, at: [0, 0, 10], with: {Sprite: {fill: Plain, size: 1, color: "#FF0000"}}}]}]},
      {name: Alongside, angle: [16, 0, 0], with: {Sprite: {fill: Plain, size: 1, color: "#00FF00"}}},
      {name: Mask, angle: [16, 0, 0], scale: 2, with: {SpriteMask: {picture: render/shapes#disc}}},
      {name: Masked, angle: [16, 0, 0], with: {Sprite: {fill: Plain, size: 2, color: "#0000FF", masked: Inside}}}]}])");
  // Beside the camera, carried by the same object, right of the middle, and as far as the carried square: two
  // pictures at one depth keep their order however the voyage's place rounds, or the order's change damages them. A
  // masked square, whose mask the world would measure at the voyage's place, above the middle.
  const Camera& eye = *FindObject("Eye")->Get<Camera>();
  // The voyage is still at the origin and unscaled, so a world position serves as a local one. It
  // has to be worked out before the loop moves the voyage. Viewport x 0.75 is 1 in the units of
  // the spots, and y 0.9 below is 1.6.
  FindObject("Alongside")->SetLocalPosition(eye.ViewportToWorld({0.75f, 0.5f}, 10));
  for (const char* masked : {"Mask", "Masked"})
    FindObject(masked)->SetLocalPosition(eye.ViewportToWorld({0.5f, 0.9f}, 12));
  // The carried square is 0.35 wide here, as the world would draw it: a stretched voyage widens it, and under an eye
  // turned a quarter, scales that multiply to 1 leave it four times as tall as wide.
  struct Case {
    const char* name;
    // In order: the voyage's scale, the eye's local angles and the eye's local scale.
    Vec3 stretch, turn, eye_scale;
    std::vector<Spot> spots;
  };
  const std::vector<Case> cases{
      {"unscaled",
       {1, 1, 1},
       {16, 0, 0},
       {1, 1, 1},
       {{{0, 0}, kRed}, {{0.26f, 0}, kBlack}, {{0, 0.26f}, kBlack}, {{1, 0}, kGreen}, {{0, 1.6f}, kBlue}}},
      {"stretched",
       {2, 1, 1},
       {16, 0, 0},
       {1, 1, 1},
       {{{0, 0}, kRed}, {{0.26f, 0}, kRed}, {{0, 0.26f}, kBlack}, {{1, 0}, kBlack}, {{0, 1.6f}, kBlue}}},
      {"scales that cancel under a turn",
       {2, 1, 1},
       {0, 0, 90},
       {0.5f, 1, 1},
       {{{0, 0}, kRed}, {{0.15f, 0}, kBlack}, {{0, 0.26f}, kRed}}},
  };
  for (const Case& one : cases) {
    FindObject("Voyage")->SetLocalScale(one.stretch);
    // The case before left the voyage thousands of units away, and each case starts from the
    // origin.
    FindObject("Voyage")->SetLocalPosition({0, 0, 0});
    FindObject("Eye")->SetLocalAngles(one.turn);
    FindObject("Eye")->SetLocalScale(one.eye_scale);
    app.Frames(1);
    EXPECT_TRUE(ShowsAll(one.spots)) << one.name;
    // Brings the window up to date with this case, so that the empty answers below tell of the
    // travelling alone.
    DrawFrame();
    // Along z, and drifting aside, which the world's x and y would show.
    for (const float z : {0.1f, 17.3f, 123.456f, 987.65f, 4321.1f}) {
      FindObject("Voyage")->SetLocalPosition({0.37f * z, 0, z});
      app.Frames(1);
      EXPECT_TRUE(DrawFrame().empty()) << one.name << " at " << z;
    }
    // Looked at again from the last and farthest place, because an empty answer says only that
    // nothing was drawn, not that a full drawing would look the same.
    EXPECT_TRUE(ShowsAll(one.spots)) << one.name;
  }
}

// Under a camera that travels and looks down, pictures at one depth in its view are drawn oldest first wherever they
// are: measured through the world, their depths would round apart, differently at each step and as one slides
// across the view, and the two would swap where they overlap.
TEST_F(Drawing, PicturesAtOneDepthThatTravelWithACameraKeepTheirOrder) {
  app.StartWith(R"([{name: Voyage, children: [{name: Eye, at: [0, 7.3, -11.2], angle: [16, 0, 0],
      with: {Camera: {perspective: true, field_of_view: 60, forced_aspect: 1, clear: "#000000"}},
      children: [{name: Older, at: [0, 0, 10], with: {Sprite: {fill: Plain, size: 1, color: "#FF0000"}}},
                 {name: Younger, at: [0, 0, 10], with: {Sprite: {fill: Plain, size: 1, color: "#00FF00"}}}]}]}])");
  for (const float z : {0.1f, 17.3f, 123.456f, 987.65f, 4321.1f}) {
    // Each offset is less than half of Younger's side, so both squares always cover the middle and
    // only their order decides which colour shows there.
    for (const float y : {0.f, 0.013f, 0.1f, 0.37f}) {
      FindObject("Voyage")->SetZ(z);
      FindObject("Younger")->SetLocalPosition({0, y, 10});
      app.Frames(1);
      EXPECT_TRUE(Shows({{{0, 0}, kGreen}})) << "at " << z << ", " << y << " up";
    }
  }
}

TEST_F(Drawing, WhatACameraDrawsIntoATextureShowsWhereThatTextureIsShownThoughNothingThereMoved) {
  Show(R"({name: Eye, at: [50, 0, -10], with: {Camera: {target_size: 20, size: 1, clear: "#000000"}}},
          {name: Spot, at: [49.5, 0.5], with: {Sprite: {fill: Plain, size: 1, color: "#FF0000"}}},
          {name: Screen, with: {Sprite: {size: 2}}})");
  SpriteOf("Screen")->picture = Picture(FindObject("Eye")->Get<Camera>()->target);
  app.Frames(1);
  DrawFrame();
  // The spot is far outside the main camera's view and moves only within the eye's, from texel (5,
  // 15) to (15, 5). Screen neither moves nor gets another picture, so the window is right only if
  // the new content of the texture counts as a change.
  FindObject("Spot")->SetPosition({50.5f, -0.5f, 0});
  app.Frames(1);
  DrawFrame();
  const Bitmap drawn = ReadWindow();
  ForgetWindowPicture();
  DrawFrame();
  EXPECT_EQ(drawn, ReadWindow());
}

TEST_F(Drawing, ACameraThatClearsItsTargetDrawsItAgainOnlyWhenItsPictureWouldChange) {
  Show(R"({name: Eye, at: [50, 0, -10], with: {Camera: {target_size: 20, size: 1, clear: "#000000"}}},
          {name: Spot, at: [49.5, 0.5], with: {Sprite: {fill: Plain, size: 1, color: "#FF0000"}}},
          {name: Screen, with: {Sprite: {size: 2}}})");
  const auto target = FindObject("Eye")->Get<Camera>()->target;
  SpriteOf("Screen")->picture = Picture(target);
  app.Frames(1);
  DrawFrame();
  // An unchanged version after more frames means that the camera left its target alone.
  const std::uint64_t version = target->Version();
  app.Frames(2);
  EXPECT_EQ(target->Version(), version);
  EXPECT_TRUE(DrawFrame().empty());

  // Stamped over, it is drawn again as the camera sees it.
  target->Edit().Stamp(Bitmap({20, 20}, kWhite), {0, 0});
  app.Frames(1);
  // The spot has not moved, so it is the edit of the target that must bring the camera back: the
  // clear colour at (5, 5) and the spot's red at (5, 15).
  EXPECT_EQ(target->Read().Get({5, 5}), kBlack);
  EXPECT_EQ(target->Read().Get({5, 15}), kRed);
  // Takes the redrawn target into the window first, so that the answer checked below comes from
  // the spot's move.
  DrawFrame();
  FindObject("Spot")->SetPosition({50.5f, -0.5f, 0});
  app.Frames(1);
  EXPECT_NE(target->Version(), version);
  EXPECT_FALSE(DrawFrame().empty());
  EXPECT_EQ(target->Read().Get({15, 5}), kRed);
}

TEST_F(Drawing, PicturesComeBackAfterTheirSceneOrTheGraphicsWentAway) {
  app.Write("Empty.scene.yaml", "objects: []");
  Show("{name: Flag, with: {Sprite: {picture: render/shapes#flag}}}");
  EXPECT_TRUE(Shows({{{0.2, 0.8}, kRed}}));
  // The graphics stop and start while the scene stays loaded, so the flag's picture has to reach
  // the new device without the scene being loaded again.
  StopGraphics();
  StartGraphics();
  EXPECT_TRUE(Shows({{{0.2, 0.8}, kRed}}));
  // Empty has neither camera nor sprite, so the spot is black there; back in Test, the flag must
  // show as before.
  for (const auto& [scene, color] : {std::pair{"Empty", kBlack}, {"Test", kRed}}) {
    const auto load = scenes::Load(scene);
    ASSERT_TRUE(app.Until([&] { return load->IsDone(); }));
    EXPECT_TRUE(Shows({{{0.2, 0.8}, color}}));
  }
}

}  // namespace
}  // namespace engine
