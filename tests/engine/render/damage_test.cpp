/*
 * Feeds Damage lists of drawn boxes frame by frame and checks which parts of the screen it reports
 * as changed. A frame runs Begin with the screen's size, then the Add calls in drawing order, then
 * End, which answers the boxes. One Damage object must see two frames in a row, since a frame is
 * judged against the one before it and the first is damaged all over. Except where the whole
 * screen is expected, the answer is probed by pixel, area, box count and overlap, which leaves
 * open how the boxes are cut.
 */
#include "engine/render/damage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kTile = Damage::kTile;
// A whole number of tiles both ways, so that Tiles({0, 0}, {20, 10}) is exactly the screen.
constexpr Pixels kScreen{20 * kTile, 10 * kTile};

struct Drawn {
  Box bounds;
  std::uint64_t look;
};

/// One frame of pieces; answers the damage.
std::vector<Box> Frame(Damage& damage, std::initializer_list<Drawn> pieces, Pixels size = kScreen) {
  damage.Begin(size);
  // The same value in each frame, so it makes no difference between two of them; only the pieces
  // and the size can.
  damage.AddEverywhere(1);
  for (const Drawn& piece : pieces) damage.Add(piece.bounds, piece.look);
  const std::span<const Box> boxes = damage.End();
  return {boxes.begin(), boxes.end()};
}

// Half open: a pixel on a box's min edge is in and one on its max edge is out, so boxes that
// merely touch share no pixel.
bool Covers(const std::vector<Box>& boxes, Vec2 pixel) {
  return std::ranges::any_of(boxes, [&](const Box& box) {
    return pixel.x >= box.min.x && pixel.x < box.max.x && pixel.y >= box.min.y && pixel.y < box.max.y;
  });
}

// A part where boxes overlap counts twice, so this is the covered area only for boxes that do not.
float AreaOf(const std::vector<Box>& boxes) {
  float area = 0;
  for (const Box& box : boxes) area += box.Size().x * box.Size().y;
  return area;
}

Box Tiles(glm::ivec2 from, glm::ivec2 to) { return {Vec2(from * kTile), Vec2(to * kTile)}; }

TEST(Damage, TheFirstFrameAndAnotherSizeAreDamagedAllOverAndAStillOneNowhere) {
  Damage damage;
  const Drawn sun{Tiles({2, 2}, {4, 4}), 7};
  EXPECT_EQ(Frame(damage, {sun}), std::vector<Box>{Tiles({0, 0}, {20, 10})});
  EXPECT_TRUE(Frame(damage, {sun}).empty());
  const std::vector<Box> all_of_it{Box{{0, 0}, {100, 50}}};
  EXPECT_EQ(Frame(damage, {sun}, {100, 50}), all_of_it);
  EXPECT_TRUE(Frame(damage, {sun}, {100, 50}).empty());
  damage.Forget();
  EXPECT_EQ(AreaOf(Frame(damage, {sun}, {100, 50})), 100 * 50);
}

TEST(Damage, WhatMovesOrChangesDamagesWhereItWasAndWhereItIsAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<Drawn> before, after;
    std::vector<Vec2> damaged, spared;
  };
  // The boxes left and middle share just tile (3, 3), and right begins eight tiles beyond left.
  // The point between lies in a row that left and right both cross, in the gap, so a single box
  // round both places would cover it and fail.
  const Box left = Tiles({1, 1}, {4, 4}), right = Tiles({12, 1}, {14, 4}), middle = Tiles({3, 3}, {6, 6});
  const Vec2 far_off = Tiles({8, 8}, {9, 9}).Center(), between = Tiles({8, 1}, {9, 2}).Center();
  const Vec2 overlap = Tiles({3, 3}, {4, 4}).Center(), left_alone = Tiles({1, 1}, {2, 2}).Center();
  const std::vector<Case> cases{
      {"moved", {{left, 5}}, {{right, 5}}, {left.Center(), right.Center()}, {between, far_off}},
      {"changed look", {{left, 5}}, {{left, 6}}, {left.Center()}, {right.Center()}},
      {"gone", {{left, 5}, {right, 6}}, {{right, 6}}, {left.Center()}, {right.Center()}},
      {"came", {{right, 6}}, {{left, 5}, {right, 6}}, {left.Center()}, {right.Center()}},
      // Only where the two overlap does their order show.
      {"swapped", {{left, 5}, {middle, 6}}, {{middle, 6}, {left, 5}}, {overlap}, {left_alone, far_off}},
      {"swapped apart", {{left, 5}, {right, 6}}, {{right, 6}, {left, 5}}, {}, {left.Center(), right.Center()}},
      // A pixel is drawn where its centre is covered, a little beyond the tile that the box begins in.
      {"edge", {}, {{Box{{2.5f * kTile, 0}, {3.0f * kTile + 0.6f, 10}}, 5}}, {{3.0f * kTile + 0.5f, 5}}, {far_off}},
  };
  for (const Case& test : cases) {
    Damage damage;
    const auto frame = [&](const std::vector<Drawn>& pieces) {
      damage.Begin(kScreen);
      for (const Drawn& piece : pieces) damage.Add(piece.bounds, piece.look);
      const std::span<const Box> boxes = damage.End();
      return std::vector<Box>(boxes.begin(), boxes.end());
    };
    // The first frame is damaged all over whatever it holds, so its answer is dropped and only the
    // second one is checked.
    frame(test.before);
    const std::vector<Box> boxes = frame(test.after);
    for (const Vec2& pixel : test.damaged) EXPECT_TRUE(Covers(boxes, pixel)) << test.name << " " << pixel.x;
    for (const Vec2& pixel : test.spared) EXPECT_FALSE(Covers(boxes, pixel)) << test.name << " " << pixel.x;
  }
}

TEST(Damage, ScatteredChangesAreCoveredByAFewBoxesThatNeverOverlap) {
  Damage damage;
  std::vector<Drawn> before, after;
  for (int i = 0; i < 40; ++i) {
    // Pieces i and i + 20 fall on the same tile: 1 and 21 both give (7, 3). As 20 is no multiple
    // of 3, at most one of such a pair changes its look, so the 14 changes lie on 14 different
    // tiles of the 200.
    const glm::ivec2 tile{(i * 7) % 20, (i * 3) % 10};
    before.push_back({Tiles(tile, tile + 1), static_cast<std::uint64_t>(i)});
    after.push_back({Tiles(tile, tile + 1), static_cast<std::uint64_t>(i + (i % 3 == 0 ? 100 : 0))});
  }
  damage.Begin(kScreen);
  for (const Drawn& piece : before) damage.Add(piece.bounds, piece.look);
  damage.End();
  damage.Begin(kScreen);
  for (const Drawn& piece : after) damage.Add(piece.bounds, piece.look);
  const std::span<const Box> found = damage.End();
  const std::vector<Box> boxes(found.begin(), found.end());

  EXPECT_LE(boxes.size(), Damage::kMostBoxes);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      // Strict comparisons on both axes: boxes that share only an edge or a corner pass.
      EXPECT_FALSE(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y) << i << " " << j;
    }
  }
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (i % 3 == 0) {
      EXPECT_TRUE(Covers(boxes, after[i].bounds.Center())) << i;
    }
  }
  // One box over the whole screen would pass the checks above, so some of it must be spared.
  EXPECT_LT(AreaOf(boxes), kScreen.x * kScreen.y);
}

TEST(Damage, ChangesScatteredAllOverALargeScreenAreStillCoveredByAFewBoxesThatNeverOverlap) {
  // One small change in every fourth tile, each row shifted: hundreds of runs that no row or column joins.
  const Pixels screen{2560, 1440};
  Damage damage;
  std::vector<Vec2> changed;
  for (const int frame : {0, 1}) {
    damage.Begin(screen);
    changed.clear();
    for (int row = 0; (row + 1) * kTile <= screen.y; ++row) {
      for (int column = (row % 2) * 2; column * kTile < screen.x; column += 4) {
        // Rows count down from the top: row 0 lies at y 1400, and its first piece spans x 20 to
        // 28, with its centre at 24.
        const Vec2 at{column * kTile + 20, screen.y - row * kTile - 40};
        damage.Add({at, at + 8.f}, static_cast<std::uint64_t>(frame));
        changed.push_back(at + 4.f);
      }
    }
    // The second frame is left open here, because its answer is the one read after the loop. Its
    // pieces keep their places and change only their look, from 0 to 1.
    if (frame == 0) damage.End();
  }
  const std::span<const Box> found = damage.End();
  const std::vector<Box> boxes(found.begin(), found.end());
  EXPECT_LE(boxes.size(), Damage::kMostBoxes);
  for (const Vec2& pixel : changed) EXPECT_TRUE(Covers(boxes, pixel)) << pixel.x << " " << pixel.y;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      EXPECT_FALSE(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y) << i << " " << j;
    }
  }
}

}  // namespace
}  // namespace engine
