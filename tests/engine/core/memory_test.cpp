#include "engine/core/memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Room from the heap and room straight from the system, with and without a part of a large page at its end, is
// zero throughout, holds what is written to its first and last values, and keeps them as it moves.
TEST(LargeBlock, IsZeroAndWholeAtEverySize) {
  for (const std::size_t bytes : {std::size_t{8}, kLargePage - 4, kLargePage, kLargePage * 2 + 4096 + 4}) {
    LargeBlock<std::uint32_t> block(bytes / 4);
    ASSERT_EQ(block.size(), bytes / 4);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](std::uint32_t value) { return value == 0; })) << bytes;
    block[0] = 1;
    block[block.size() - 1] = 2;
    if (bytes >= kLargePage) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.data()) % kLargePage, 0u) << bytes;
    }

    LargeBlock<std::uint32_t> moved = std::move(block);
    EXPECT_TRUE(block.empty());  // NOLINT(bugprone-use-after-move): a moved-from block is left empty, as this checks
    EXPECT_EQ(moved[0] + moved[moved.size() - 1], 3u);
    block = std::move(moved);
    EXPECT_EQ(block[block.size() - 1], 2u);
  }
  EXPECT_EQ(LargeBlock<std::uint32_t>(0).data(), nullptr);
}

}  // namespace
}  // namespace engine
