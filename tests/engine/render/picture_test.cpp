/*
 * Loads pictures from a content sheet and checks their geometry and pixels, then uses wrong names
 * and sheets cut short to see which errors come back. One bitmap goes through PNG and JPEG and
 * back. SmallerLevels is fed packed texels: first a small image whose means are worked out by
 * hand, then several shapes whose means are computed again here, one channel at a time.
 */
#include "engine/render/picture.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Pictures, KeepTheirSizePivotAndPlaceInTheDrawing) {
  TestApp app;
  const Picture flag = Picture::Load("render/shapes#flag");
  EXPECT_EQ(flag.Bounds(), (Box{{0, 0}, {1, 1}}));
  EXPECT_EQ(flag.Place(), Vec2(2, 7));
  EXPECT_EQ(flag.FromDrawing({300, 200}), flag.Place());
  EXPECT_TRUE(flag.IsOpaque());
  EXPECT_EQ(flag.ReadPixels().Get({0, 99}), (Color{1, 0, 0, 1}));
  EXPECT_EQ(flag, Picture::Find("render/shapes#flag"));

  const Picture hidden = Picture::Load("render/shapes#disc");
  EXPECT_EQ(hidden.Place(), Vec2(0.5, 7.5));
  EXPECT_EQ(hidden.ReadPixels().Get({3, 3}), kClear) << "rendered alone, without the square beneath it";

  // Size and pixel count are separate: 50 by 25 pixels over 4 by 2 units makes 12.5 pixels a unit.
  const Picture coarse = Picture::Load("render/shapes#coarse");
  EXPECT_EQ(coarse.Size(), Vec2(4, 2));
  EXPECT_EQ(coarse.ReadPixels().Size(), Pixels(50, 25));
}

TEST(Pictures, AnUnknownOneNamesTheLineAndWhatThereIs) {
  TestApp app(RegisterRender);
  EXPECT_FALSE(Picture::Find("render/shapes"));
  EXPECT_FALSE(Picture::FindResource("../render/shapes#flag"));
  EXPECT_THAT([&] { app.StartWith("\n- {name: A, with: {Sprite: {picture: render/shapes#flog}}}"); },
              ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Test.scene.yaml:2"), HasSubstr("#flag"))));
}

TEST(Pictures, ASheetCutShortIsAnError) {
  TestApp app;
  const std::string whole = ReadFile(content::Find("render/shapes.pictures").value()).value();
  // Nothing, a beginning, and all but the last byte: even one missing byte has to be noticed.
  for (const std::size_t length : {std::size_t{0}, std::size_t{100}, whole.size() - 1}) {
    app.Write("cut.pictures", whole.substr(0, length));
    EXPECT_THAT([] { Picture::Load("cut#flag"); }, ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));
  }
}

TEST(Bitmaps, SurviveCodingTheRightWayUp) {
  Bitmap bitmap({32, 32}, kWhite);
  // The place given is the stamp's centre, so 32 by 16 at (16, 8) blackens rows 0 to 15 and leaves
  // the rest white. The halves differ, so an image decoded upside down cannot pass.
  bitmap.Stamp(Bitmap({32, 16}, kBlack), {16, 8});
  bitmap.Set({31, 31}, {1, 0, 0, 0.2f});
  EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng()), bitmap);

  // JPEG loses detail and has no alpha, so only one texel well inside each half is compared, with
  // a tolerance.
  const Bitmap lossy = Bitmap::Decode(bitmap.EncodeJpeg()).value();
  EXPECT_LT(lossy.Get({4, 4}).g, 0.1f);
  EXPECT_GT(lossy.Get({4, 28}).g, 0.9f);
  EXPECT_FALSE(Bitmap::Decode(""));
  // The signature and header chunk of a PNG take 33 bytes, so this cut keeps the image's size but
  // not its pixels.
  EXPECT_FALSE(Bitmap::Decode(bitmap.EncodePng().substr(0, 40)));
}

TEST(SmallerLevels, MixTwoByTwoAndRoundAnOddSideUpSoTheLastTexelIsMade) {
  // Five by three, red telling where each texel is.
  std::vector<std::uint32_t> texels;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) texels.push_back(0xFF000000u | static_cast<std::uint32_t>(40 * x + 8 * y));
  }
  const auto levels = SmallerLevels(texels, {5, 3});
  ASSERT_EQ(levels.size(), 2u);
  ASSERT_EQ(levels[0].size(), 3u * 2u);
  ASSERT_EQ(levels[1].size(), 2u * 1u);
  struct Texel {
    std::size_t level;
    int x, y, width;
    std::uint32_t red;
  };
  // Level 0 here is the first smaller one, 3 by 2. Its first texel is (0 + 40 + 8 + 48) / 4 = 24.
  // Its third has only column 4 to draw on, which counts twice: (160 + 160 + 168 + 168) / 4 = 164.
  // The next level mixes those results: (24 + 104 + 36 + 116) / 4 = 70.
  for (const auto& [level, x, y, width, red] :
       {Texel{0, 0, 0, 3, 24}, Texel{0, 1, 0, 3, 104}, Texel{0, 2, 0, 3, 164}, Texel{0, 2, 1, 3, 176},
        Texel{1, 0, 0, 2, 70}, Texel{1, 1, 0, 2, 170}}) {
    const std::uint32_t texel = levels[level][static_cast<std::size_t>(y * width + x)];
    EXPECT_EQ(texel, 0xFF000000u | red) << "level " << level + 1 << " at " << x << ", " << y;
  }
}

TEST(SmallerLevels, EveryChannelIsTheRoundedMeanOfItsFourOnAnySize) {
  // Wide enough to be halved several texels at a time, and odd or even either way.
  for (const Pixels& size : {Pixels{13, 7}, Pixels{16, 4}, Pixels{2, 9}, Pixels{1, 1}}) {
    std::vector<std::uint32_t> texels;
    std::uint32_t seed = 12345;
    // Unsigned overflow wraps, which gives varied bits in all four channels, and the fixed seed
    // makes a failure repeatable.
    for (int i = 0; i < size.x * size.y; ++i) texels.push_back(seed = seed * 1664525u + 1013904223u);
    const auto levels = SmallerLevels(texels, size);
    const Pixels half = (size + 1) / 2;
    ASSERT_EQ(levels[0].size(), static_cast<std::size_t>(half.x * half.y));
    // Past an odd side the last column or row is read again, as SmallerLevels must do.
    const auto at = [&](int x, int y) {
      return texels[static_cast<std::size_t>(std::min(y, size.y - 1) * size.x + std::min(x, size.x - 1))];
    };
    for (int y = 0; y < half.y; ++y) {
      for (int x = 0; x < half.x; ++x) {
        std::uint32_t mean = 0;
        for (int shift = 0; shift < 32; shift += 8) {
          // Starting from 2 rounds to the nearest: channels 1, 1, 0, 0 give (2 + 2) / 4 = 1, not
          // 0. Four of 255 give 1022 / 4 = 255, so nothing spills into the next channel.
          std::uint32_t sum = 2;
          for (const std::uint32_t texel :
               {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)})
            sum += (texel >> shift) & 0xFF;
          mean |= (sum / 4) << shift;
        }
        EXPECT_EQ(levels[0][static_cast<std::size_t>(y * half.x + x)], mean)
            << size.x << " by " << size.y << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace engine
