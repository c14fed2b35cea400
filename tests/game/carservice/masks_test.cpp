/*
 * Rubs dust and stains off with a simulated finger and checks when the job counts as done. The
 * mask tests lay a grid of brush-sized squares over the dust, so the rubbed share follows from the
 * number of squares held. The painting tests count texels in the sprite's picture instead. In
 * both, subscriptions come before the rubbing, and what the events report is gathered in the diary
 * and compared with the expected text.
 */
#include "engine/audio/started_clips.h"
#include "engine/window/offscreen.h"
#include "game/carservice/masks/floor_cloth.h"
#include "game/carservice/masks/mask_camera.h"
#include "game/carservice/masks/painting_texture.h"
#include "game/carservice/masks/rubbed_masks.h"
#include "tests/game/carservice/car_fixture.h"

namespace {

using play::InWorld;

class MasksTest : public CarFixture {
 protected:
  /// The dust is 5.5 units square, so a mask pixel is 0.05 units and the brush 1 unit.
  template <class Mask>
  engine::Ref<Mask> OpenWith(std::string_view fields, std::string_view more_objects = {}) {
    // Doubled braces come out of fmt as single ones; the three plain pairs take the mask's type
    // name, its extra fields and further objects. The dust spans x from 0 to 5.5 and y from -3 to
    // 2.5, and Square counts from its lower left corner.
    Open(fmt::format(R"(
- {{name: Dust, at: [2.75, -0.25], with: {{Sprite: {{picture: carservice/squares#brush, size: 5.5}}}}}}
- name: Mask
  with:
    Camera: {{target_size: 110, clear: ~, layers: []}}
    {}: {{dust: /Dust, eraser_material: {{picture: carservice/squares#brush}}, {}}}
{})",
                     engine::TypeName(typeid(Mask)), fields, more_objects));
    return At("Mask")->Get<Mask>();
  }

  /// The middle of one of the 5 by 5 squares that the brush covers whole, each 400 of the mask's 12100 pixels.
  static InWorld Square(int index) {
    // Index 7 is row 1, column 2, so its middle is (2.5, -1.5).
    const int row = index / 5;
    const int column = index % 5;
    return {{0.5f + static_cast<float>(column), -2.5f + static_cast<float>(row)}};
  }
  void RubSquares(int from, int to) {
    for (int index = from; index < to; ++index) robot.Hold(Square(index), 0.05f);
  }
  static float DustAlpha() { return At("Dust")->Get<engine::Sprite>()->material.alpha; }
};

TEST_F(MasksTest, DirtFadesForASecondOnce36PercentIsRubbedAndCanStartOver) {
  const auto mask = OpenWith<MaskCarWash>("cameraMask: /Main Camera");
  mask->CleaningEnd += {&owner, [&](const std::string& type) { diary += type; }};
  mask->StartMask();
  RubSquares(10, 25);
  mask->Switch(true);
  // The finger is left of the dust, whose edge is at x = 0, although a brush of 1 unit would reach
  // 0.3 units over it.
  robot.Hold(InWorld{{-0.2f, 1}}, 0.1f);
  RubSquares(0, 10);
  EXPECT_EQ(DustAlpha(), 1) << "33 %; rubbing without the tool or beside the dust does not count";

  // The eleventh square makes 4400 of 12100 pixels, 36.4 %, and starts the fade. It is nearly
  // through after 0.85 s, but the event waits for its end.
  RubSquares(10, 11);
  app.Wait(0.85f);
  EXPECT_EQ(diary, "");
  EXPECT_LT(DustAlpha(), 0.2f);
  app.Wait(0.2f);
  EXPECT_EQ(diary, "dirt");
  EXPECT_TRUE(mask->IsImageShown());

  // A new start forgets the old share: these ten squares make 33 % alone, but with the earlier
  // eleven they would make 69 % and end the job again.
  mask->StartMask();
  RubSquares(11, 21);
  app.Wait(1.5f);
  EXPECT_EQ(DustAlpha(), 1);
  EXPECT_EQ(diary, "dirt");
}

TEST_F(MasksTest, TheBareFingerMustRub70PercentAndLeavesHolesThatShow) {
  const auto mask = OpenWith<MaskAlpha>("currentCamera: /Main Camera");
  mask->CleaningEnd += Note("end");
  mask->StartMask();
  // 21 squares are 8400 of 12100 pixels, 69.4 %, just short of the limit; the 22nd brings 72.7 %.
  RubSquares(0, 21);
  const engine::Bitmap screen = engine::offscreen::Screenshot();
  // Red is 0 where the dust was rubbed away, as in square 2, and 1 where it still lies, as in
  // square 23.
  const auto red_at = [&](int square) { return screen.Get(engine::Pixels(play::Spot(Square(square)).Middle())).r; };
  EXPECT_EQ(red_at(2), 0);
  EXPECT_EQ(red_at(23), 1);
  app.Wait(1.5f);
  EXPECT_EQ(diary, "");
  RubSquares(21, 22);
  app.Wait(1.5f);
  EXPECT_EQ(diary, "end");
}

TEST_F(MasksTest, TheSpongeRubsTheMaskStartedLastAndSqueaksOnLongStrokes) {
  const auto mask = OpenWith<MaskCarWash>("cameraMask: /Main Camera", R"(
- {name: Sponge, at: [-3, 0], with: {BoxCollider: , FloorCloth: {floorclothEnabled: true}}})");
  const engine::StartedClips clips;
  // No mask has been started yet, so this stroke must stay silent.
  robot.Drag("Sponge", InWorld{{-2, 0}});
  EXPECT_EQ(clips.Count("graz"), 0);

  mask->StartMask();
  robot.Press("Sponge");
  // A zigzag along the three lowest rows with strokes of 4 units. Fifteen squares are 49.6 % of
  // the mask, enough to finish it.
  for (const int square : {0, 4, 9, 5, 10, 14}) robot.MoveTo(Square(square));
  robot.Release();
  app.Wait(1);
  EXPECT_TRUE(mask->IsImageShown());
  EXPECT_GE(clips.Count("graz"), 2);

  const auto sponge = At("Sponge")->Get<FloorCloth>();
  sponge->HideSponge();
  app.Wait(0.6f);
  EXPECT_FALSE(At("Sponge")->IsActive());
  sponge->ShowSponge();
  EXPECT_THAT(At("Sponge")->XY(), IsAt(-3, 0));
}

TEST_F(MasksTest, ACleaningLevelStretchesItsDustOverTheScreen) {
  OpenWith<MaskCamera>("", "- {name: Level, with: {Cleaning: }}");
  EXPECT_THAT(At("Dust")->Get<engine::Sprite>()->Bounds().Size(), IsAt(17.78f, 10));
  // With a Cleaning object in the scene the target is no longer the 110 pixels square that the
  // scene text asks for.
  EXPECT_EQ(At("Mask")->Get<engine::Camera>()->target->Size(), engine::Pixels(100, 75));
}

class PaintingTest : public CarFixture {
 protected:
  /// A texel is 0.1 units.
  void OpenWith(std::string_view fields) {
    Open(fmt::format(R"(
- name: Stain
  scale: 10
  with: {{Sprite: {{picture: carservice/squares#stain}}, BoxCollider: , PaintingTexture: {{{}}}}})",
                     fields));
    painting = At("Stain")->Get<PaintingTexture>();
    // Subscribe first, then create the texture, then start painting.
    painting->PaintingOverEvent += Note<PaintingTexture&>("over");
    painting->CreateNewTexture();
    painting->StartPainting();
  }

  // A plain function pointer, so the lambdas passed here cannot capture. Index 83 is the texel at
  // column 3, row 2.
  static int CountTexels(bool (*wanted)(engine::Color)) {
    const engine::Bitmap texels = At("Stain")->Get<engine::Sprite>()->picture.ReadPixels();
    int count = 0;
    for (int index = 0; index < 40 * 40; ++index) count += wanted(texels.Get({index % 40, index / 40}));
    return count;
  }

  engine::Ref<PaintingTexture> painting;
};

TEST_F(PaintingTest, RubbingOutEndsAtItsShareOfTheVisiblePixels) {
  OpenWith("radius: 60, percent: 0.1");
  painting->PausePainting();
  robot.Tap("Stain");
  painting->Resume();
  // The stain is 40 texels of 0.1 units wide and reaches 2 units to each side, so x = 3 misses it.
  robot.Tap(InWorld{{3, 0}});
  EXPECT_EQ(diary, "");
  robot.Hold("Stain", 1);
  EXPECT_EQ(diary, "over");
  EXPECT_EQ(CountTexels([](engine::Color texel) { return texel.a > 0; }), 100);
  // 100 texels are still visible in the picture when the job ends; the sprite's own alpha of 0
  // hides them.
  EXPECT_EQ(At("Stain")->Get<engine::Sprite>()->color.a, 0);
}

TEST_F(PaintingTest, AnOpaquePaintCoversClearPixelsAndCountsEachOnce) {
  OpenWith("radius: 5, paintColor: [0, 0.5, 1]");
  robot.Hold(InWorld{{0, 1.3f}}, 1);
  // A disc of radius 5 has an area of about 78.5 texels. Holding still for a second paints the
  // same ones repeatedly, and the count must not grow from that.
  EXPECT_EQ(CountTexels([](engine::Color texel) { return texel.b == 1; }), 79);
  EXPECT_EQ(diary, "");
}

}  // namespace
