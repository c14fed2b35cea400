#include "engine/core/math.h"

namespace engine {

Quat RotationOf(Vec3 angles) {
  const Vec3 radians = glm::radians(angles);
  const Quat about_z = glm::angleAxis(radians.z, Vec3{0, 0, 1});
  if (angles.x == 0 && angles.y == 0) return about_z;
  return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) * about_z;
}

Vec3 AnglesOf(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sin_x = Clamp(-m[2][1], -1, 1);
  if (std::abs(sin_x) > 0.999999f) {  // the turns about y and z share an axis here, so y takes both
    return glm::degrees(Vec3{std::asin(sin_x), std::atan2(-m[0][2], m[0][0]), 0});
  }
  return glm::degrees(Vec3{std::asin(sin_x), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
}

}  // namespace engine
