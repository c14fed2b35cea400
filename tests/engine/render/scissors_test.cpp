#include "engine/render/scissors.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

/// What a batch drawn with `boxes` does to each pixel of a target of `size` must be what one call for each rectangle
/// that it meets does: every pixel that it draws inside the rectangles, drawn once, and none outside them.
testing::AssertionResult DrawsAsOneCallForEachRectangle(Pixels size, std::span<const Box> within, const Box& clip,
                                                        std::span<const Box> covered, std::span<const Box> boxes) {
  for (const Box& box : boxes) {
    if (box.Common(clip) != box || Box{glm::floor(box.min), glm::floor(box.max)} != box)
      return testing::AssertionFailure() << "a box beyond the clip or off whole pixels";
  }
  const auto contains = [](const Box& box, Vec2 pixel) {
    return pixel.x >= box.min.x && pixel.x < box.max.x && pixel.y >= box.min.y && pixel.y < box.max.y;
  };
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 centre{x + 0.5f, y + 0.5f};
      // As the device may draw it: any pixel whose centre a triangle's box reaches.
      const bool drawn = contains(clip, centre) && std::ranges::any_of(covered, [&](const Box& triangle) {
                           return centre.x >= triangle.min.x && centre.x <= triangle.max.x &&
                                  centre.y >= triangle.min.y && centre.y <= triangle.max.y;
                         });
      if (!drawn) continue;
      const bool inside = std::ranges::any_of(within, [&](const Box& box) { return contains(box, centre); });
      const auto times = std::ranges::count_if(boxes, [&](const Box& box) { return contains(box, centre); });
      if (times != (inside ? 1 : 0))
        return testing::AssertionFailure() << "pixel " << x << ", " << y << " drawn " << times << " times";
    }
  }
  return testing::AssertionSuccess();
}

TEST(Scissors, ABatchIsDrawnOnceOverTheRectanglesThatItMeetsWhereItDrawsNothingBetweenThem) {
  const Pixels size{384, 128};
  const Box whole{{0, 0}, Vec2(size)};
  // Three rectangles in a row, a gap of 64 pixels between each two, and one below.
  const Box a{{0, 64}, {64, 128}}, b{{128, 64}, {192, 128}}, c{{256, 64}, {320, 128}}, below{{0, 0}, {384, 32}};
  const std::vector<Box> within{a, b, c, below};
  const Box in_a{{10, 70}, {20.5f, 80}}, in_b{{130, 100}, {140, 110}}, in_c{{300, 66}, {310.2f, 76}};
  struct Case {
    const char* name;
    Box clip;
    std::vector<Box> covered, expected;
  };
  const std::vector<Case> cases{
      {"pieces apart", whole, {in_a, in_b, in_c}, {{{0, 64}, {320, 128}}}},
      {"one picture across them all", whole, {{{5, 70}, {310, 90}}}, {a, b, c}},
      {"one across the gap between the last two",
       whole,
       {in_a, in_b, {{150, 70}, {300, 80}}},
       {c, {{0, 64}, {192, 128}}}},
      {"in one alone", whole, {in_a}, {a}},
      // Pixels whose centres no triangle's box reaches are left out.
      {"touching one", whole, {in_a, {{192.4f, 90}, {200, 100}}}, {a}},
      {"in none", whole, {{{70, 70}, {120, 120}}}, {}},
      {"cut by its clip", {{12, 40}, {200, 128}}, {in_a, in_b}, {{{12, 64}, {192, 128}}}},
      {"behind a clip that leaves one", {{100, 0}, {384, 128}}, {in_a, in_b}, {b}},
      {"along the bottom too", whole, {in_b, {{0, 0}, {384, 10}}}, {{{0, 0}, {384, 128}}}},
  };
  Scissors scissors;
  for (const Case& test : cases) {
    const std::span<const Box> boxes = scissors.For(within, test.clip, test.covered);
    EXPECT_EQ(std::vector<Box>(boxes.begin(), boxes.end()), test.expected) << test.name;
    EXPECT_TRUE(DrawsAsOneCallForEachRectangle(size, within, test.clip, test.covered, boxes)) << test.name;
  }
}

TEST(Scissors, AnyBatchOverAnyRectanglesDrawsAsItWouldWithACallForEachRectangle) {
  const Pixels size{96, 48};
  const Box whole{{0, 0}, Vec2(size)};
  std::mt19937 chance(17);
  const auto number = [&](int low, int high) { return std::uniform_int_distribution(low, high)(chance); };
  Scissors scissors;
  int joined = 0;
  for (int trial = 0; trial < 300; ++trial) {
    // Rectangles on a grid of 8 pixels that do not overlap: one per cell at most, each a run of cells in its row.
    std::vector<Box> within;
    for (int row = 0; row < size.y / 8; ++row) {
      for (int column = 0; column < size.x / 8;) {
        const int run = number(1, 4);
        if (number(0, 2) == 0)
          within.push_back({Vec2(column * 8, row * 8), Vec2(std::min(column + run, 12) * 8, row * 8 + 8)});
        column += run;
      }
    }
    std::vector<Box> covered;
    for (int triangle = number(1, 12); triangle > 0; --triangle) {
      const Vec2 at{number(0, size.x * 4) / 4.f, number(0, size.y * 4) / 4.f};
      const Vec2 extent{number(1, number(0, 3) == 0 ? 240 : 40) / 4.f, number(1, 40) / 4.f};
      covered.push_back({at, at + extent});
    }
    const Box clip =
        number(0, 3) == 0 ? Box{Vec2(number(0, 40), number(0, 20)), Vec2(number(50, 96), number(25, 48))} : whole;
    const std::span<const Box> boxes = scissors.For(within, clip, covered);
    ASSERT_TRUE(DrawsAsOneCallForEachRectangle(size, within, clip, covered, boxes)) << "trial " << trial;
    joined += std::ranges::count_if(boxes, [&](const Box& box) {
      return std::ranges::count_if(within, [&](const Box& rectangle) { return box.Common(rectangle).HasArea(); }) > 1;
    });
  }
  // Not only one box for each rectangle met, which would pass too.
  EXPECT_GT(joined, 30);
}

}  // namespace
}  // namespace engine
