/*
 * Lays out short texts and checks line counts, bounds and font sizes. Widths are compared with the
 * widths of other texts laid out the same way, so the tests hold no measurements of the font.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "tests/support/test_app.h"

namespace engine {
namespace {

class Text : public testing::Test {
 protected:
  // Without a room the text is not wrapped, which lets Width measure a whole line.
  static TextLayout Laid(std::string_view text, Vec2 room = {}, TextStyle style = {}) {
    TextLayout layout;
    layout.Set(text, style, {{0, 0}, room});
    return layout;
  }
  static float Width(std::string_view text, TextStyle style = {}) { return Laid(text, {}, style).Bounds().Size().x; }

  TestApp app;
};

TEST_F(Text, WrapsBetweenWordsAndInsideOnlyThoseTooLong) {
  // The room fits two words exactly. Spaces at the end must not start a line, a CRLF counts as one
  // break, and a word wider than the room is split.
  const Vec2 room{Width("мама мыла"), 500};
  for (const auto& [text, lines] : {std::pair{"", 0},
                                    {"мама мыла", 1},
                                    {"мама мыла   ", 1},
                                    {"мама мыла раму", 2},
                                    {"мама\r\n\nмыла", 3},
                                    {"мамамыламамамы", 2}}) {
    const TextLayout layout = Laid(text, room);
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Bounds().Size().x, room.x + 0.01f) << text;
  }
  EXPECT_EQ(Laid("мама мыла раму", room, {.wrap = false}).LineCount(), 1);
}

TEST_F(Text, ShrinksToFitWithoutBreakingAWord) {
  const TextStyle style{.size = 100, .smallest_size = 10, .align = TextAlign::TopRight};
  const TextLayout layout = Laid("Поздравляем", {200, 400}, style);
  EXPECT_EQ(layout.LineCount(), 1);
  // Aligned right, the text starts within 10 units of the left edge, so it was shrunk no further
  // than it needed.
  EXPECT_NEAR(layout.Bounds().min.x, 5, 5);
  EXPECT_TRUE(Near(layout.Bounds().max / 100.f, Vec2(2, 4)));
  // The smallest size holds even where the text cannot fit.
  EXPECT_EQ(Laid("Поздравляем", {5, 5}, style).FontSize(), 10);
  EXPECT_EQ(Laid("Да", {200, 400}, style).FontSize(), 100);
}

TEST_F(Text, OnlyKnownTagsAreTakenOut) {
  EXPECT_EQ(Width("<color=#FF000080>a</color><color=red>b</color>"), Width("ab"));
  EXPECT_EQ(Width("<b>ab</b>"), Width("ab", {.bold = true}));
  EXPECT_GT(Width("<b>ab</b>"), Width("ab"));
  for (const char* text : {"<i>", "</b>", "a < b", "<color=#12>"}) EXPECT_EQ(Width(text), Width(text, {.rich = false}));
  // Broken UTF-8 shows as question marks: one for the lone lead byte, one for the stray
  // continuation byte and one for the three-byte sequence cut after two.
  EXPECT_EQ(Width("\xD0 \x80\xE2\x82"), Width("? ??"));
}

}  // namespace
}  // namespace engine
