/*
 * Checks how an object's world placement and its placement under a parent are turned into each
 * other, both when angles are set and when the parent changes.
 */
#include <gtest/gtest.h>

#include "tests/support/test_app.h"

namespace engine {
namespace {

TEST(Placement, WholeAnglesReadBackExactly) {
  TestApp app;
  const Ref<Object> parent = Object::Create("Parent"), child = Object::Create("Child", parent);
  parent->SetLocalAngle(30);
  for (int angle = -720; angle <= 720; ++angle) {
    child->SetAngle(static_cast<float>(angle));
    ASSERT_EQ(child->Angle(), (angle + 720) % 360);
    // 1050 is three full turns less the parent's 30, which keeps the left side of % positive: an
    // angle of -720 gives 330.
    ASSERT_EQ(child->LocalAngle(), (angle + 1050) % 360);
  }
  child->SetLocalAngle(360);
  EXPECT_FALSE(Near(child->LocalRotation(), RotationOf({})));
}

TEST(Placement, ANewParentLeavesTheObjectWhereItIs) {
  const std::pair<Vec3, Vec3> kAnglesAndScales[] = {
      {{0, 0, 40}, {2, 2, 1}}, {{0, 0, 40}, {-1, 1, 1}}, {{0, 0, 0}, {0.01f, 0.01f, 0}}, {{20, 50, 70}, {3, 3, 3}}};
  for (const auto& [angles, scale] : kAnglesAndScales) {
    TestApp app;
    const Ref<Object> parent = Object::Create("Parent"), child = Object::Create("Child");
    parent->SetLocalPosition({1, 2, 0});
    parent->SetLocalAngles(angles);
    parent->SetLocalScale(scale);
    child->SetLocalPosition({-3, 4, 0});
    child->SetLocalAngle(25);
    // A point away from the child's origin shows position, angle and scale at once. The third case
    // has a z scale of 0, so ToLocal has to cope with a parent whose matrix has no inverse.
    const Vec3 tip = child->ToWorld({1, 2, 0});

    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->ToWorld({1, 2, 0}), tip), 1e-4f) << scale.x;
    EXPECT_LT(glm::distance(child->ToLocal(tip), Vec3{1, 2, 0}), 1e-4f) << scale.x;
    parent->MoveBy({1, 0, 0});
    EXPECT_NEAR(child->Position().x, -2, 1e-4f);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
  }
}

}  // namespace
}  // namespace engine
