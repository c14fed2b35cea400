/*
 * Feeds SteadyRise short series of heap samples and compares the rise it finds.
 */
#include "tools/playtest/memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace playtest {
namespace {

TEST(SteadyRise, IsWhatTheHeapGainsInEachOfTheLastTwoQuarters) {
  struct Case {
    const char* what;
    std::vector<float> samples;
    float rise;
  };
  // In the steady leak, twelve samples make quarters of three, with lows of 50, 53, 56 and 59: a
  // gain of 3 in each of the last two. One late step gains in only one quarter and gives 0.
  const Case cases[] = {
      {"too few to judge", {10, 20, 30, 40, 50, 60, 70}, 0},
      {"level, with noise", {40, 52, 47, 50, 41, 55, 44, 49}, 0},
      {"what the first quarter loads", {10, 30, 50, 50, 50, 50, 50, 50}, 0},
      {"a spike that is given back", {50, 50, 50, 50, 50, 90, 50, 52}, 0},
      {"one step, of something loaded once and kept", {50, 50, 50, 50, 50, 50, 70, 71}, 0},
      {"a steady leak", {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}, 3},
      {"a step in each quarter", {50, 50, 50, 50, 60, 60, 70, 75}, 10},
      {"less at the end", {60, 60, 60, 60, 55, 55, 50, 50}, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SteadyRise(c.samples), c.rise) << c.what;
}

}  // namespace
}  // namespace playtest
