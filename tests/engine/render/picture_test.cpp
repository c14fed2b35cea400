#include "engine/render/picture.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/graphics.h"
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
  for (const std::size_t length : {std::size_t{0}, std::size_t{100}, whole.size() - 1}) {
    app.Write("cut.pictures", whole.substr(0, length));
    EXPECT_THAT([] { Picture::Load("cut#flag"); }, ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));
  }
}

TEST(Bitmaps, SurviveCodingTheRightWayUp) {
  Bitmap bitmap({32, 32}, kWhite);
  bitmap.Stamp(Bitmap({32, 16}, kBlack), {16, 8});
  bitmap.Set({31, 31}, {1, 0, 0, 0.2f});
  EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng()), bitmap);

  const Bitmap lossy = Bitmap::Decode(bitmap.EncodeJpeg()).value();
  EXPECT_LT(lossy.Get({4, 4}).g, 0.1f);
  EXPECT_GT(lossy.Get({4, 28}).g, 0.9f);
  EXPECT_FALSE(Bitmap::Decode(""));
  EXPECT_FALSE(Bitmap::Decode(bitmap.EncodePng().substr(0, 40)));
}

}  // namespace
}  // namespace engine
