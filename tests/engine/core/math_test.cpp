#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Drawing culls by these and counts pixels with them: a box crossed on both axes must not pass for one with area,
// nor one that is not a number, and what two boxes share is empty where they only touch or lie apart.
TEST(Box, HasAreaOnlyWhereItsCornersAreInOrder) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    Box box;
    bool has_area;
    float area;
  } cases[] = {
      {"upright", {{1, 2}, {4, 4}}, true, 6},
      {"a line", {{1, 2}, {1, 4}}, false, 0},
      {"crossed on one axis", {{4, 2}, {1, 4}}, false, 0},
      {"crossed on both", {{4, 4}, {1, 2}}, false, 0},
      {"not a number", {{kNan, 0}, {1, 1}}, false, 0},
  };
  for (const auto& one : cases) {
    EXPECT_EQ(one.box.HasArea(), one.has_area) << one.name;
    EXPECT_EQ(one.box.Area(), one.area) << one.name;
  }

  const Box a{{0, 0}, {4, 4}};
  EXPECT_EQ(a.Common({{2, 1}, {6, 3}}), (Box{{2, 1}, {4, 3}}));
  EXPECT_EQ(a.Common({{1, 1}, {2, 2}}), (Box{{1, 1}, {2, 2}}));
  EXPECT_FALSE(a.Common({{4, 0}, {8, 4}}).HasArea());
  EXPECT_EQ(a.Common({{5, 5}, {8, 8}}).Area(), 0);
}

}  // namespace
}  // namespace engine
