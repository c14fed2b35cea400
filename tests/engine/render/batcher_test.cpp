#include "engine/render/batcher.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace engine {
namespace {

constexpr std::array<std::uint16_t, 6> kQuad{0, 1, 2, 0, 2, 3};

/// A rectangle of plain colour from `min` to `max`, in pixels of a 100 by 100 target.
void AddRectangle(Batcher& batcher, Vec2 min, Vec2 max, std::uint32_t color = 0xFFFFFFFF) {
  const auto clip = [](Vec2 pixel) { return Vec4(pixel / 50.f - 1.f, 0, 1); };
  const std::array<GpuVertex, 4> corners{
      GpuVertex{clip(min), {0, 0}, {}, color, 0}, GpuVertex{clip({max.x, min.y}), {1, 0}, {}, color, 0},
      GpuVertex{clip(max), {1, 1}, {}, color, 0}, GpuVertex{clip({min.x, max.y}), {0, 1}, {}, color, 0}};
  const DrawState state{.clip = {{0, 0}, {100, 100}}};
  batcher.Add(state, {min, max}, false, (max.x - min.x) * (max.y - min.y), corners, kQuad);
}

std::vector<std::uint32_t> IndicesOf(const Batcher::View& view) {
  return {view.Indices().begin(), view.Indices().end()};
}

// Views painted one after another share the storage, but each is drawn on its own: it joins no batch of another, and
// its pieces, batches and indices count from its own first, as the device is given them.
TEST(Batcher, EachViewIsWholeOnItsOwnAndLeavesTheOthersAlone) {
  Batcher batcher;
  AddRectangle(batcher, {0, 0}, {10, 10});
  AddRectangle(batcher, {20, 0}, {30, 10});
  const int first = batcher.Finish();
  EXPECT_TRUE(batcher.IsViewEmpty());

  // The same state in the next view: alone, it would join the first view's batch.
  AddRectangle(batcher, {40, 0}, {50, 10}, 0xFF0000FF);
  // A backdrop that hides all before it in its view forgets only that view's paint.
  batcher.ClearView();
  EXPECT_TRUE(batcher.IsViewEmpty());
  AddRectangle(batcher, {60, 0}, {70, 10}, 0xFF00FF00);
  const int second = batcher.Finish();

  const Batcher::View one = batcher.ViewAt(first), two = batcher.ViewAt(second);
  ASSERT_EQ(one.Batches().size(), 1u);
  EXPECT_EQ(one.Pieces().size(), 2u);
  EXPECT_EQ(one.Vertices().size(), 8u);
  EXPECT_EQ(IndicesOf(one), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

  ASSERT_EQ(two.Batches().size(), 1u);
  ASSERT_EQ(two.Pieces().size(), 1u);
  EXPECT_EQ(two.Pieces()[0].batch, 0);
  EXPECT_EQ(two.Batches()[0].last_piece, 0);
  EXPECT_EQ(two.Batches()[0].first_index, 0u);
  ASSERT_EQ(two.Vertices().size(), 4u);
  EXPECT_EQ(two.Vertices()[0].color, 0xFF00FF00);
  EXPECT_EQ(IndicesOf(two), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(std::vector(two.IndicesOf(two.Pieces()[0]).begin(), two.IndicesOf(two.Pieces()[0]).end()), IndicesOf(two));

  // A piece's look depends on where in its batch it starts, which counts from its view's first.
  Batcher alone;
  AddRectangle(alone, {60, 0}, {70, 10}, 0xFF00FF00);
  EXPECT_EQ(alone.ViewAt(alone.Finish()).Pieces()[0].look, two.Pieces()[0].look);

  batcher.Clear();
  EXPECT_TRUE(batcher.IsViewEmpty());
  AddRectangle(batcher, {0, 0}, {10, 10});
  EXPECT_EQ(batcher.ViewAt(batcher.Finish()).Vertices().size(), 4u);
}

}  // namespace
}  // namespace engine
