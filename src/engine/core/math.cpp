/*
 * Checks the clamping helpers while compiling, and converts between angles in degrees and
 * quaternions. Both conversions rest on the same order of turns, so changing one means changing
 * the other.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr int kTop = std::numeric_limits<int>::max(), kBottom = std::numeric_limits<int>::min();
static_assert(AddClamped(kTop, 1) == kTop && AddClamped(kBottom, -1) == kBottom && AddClamped(kTop, kBottom) == -1);
static_assert(AddClamped(5, -2) == 3 && AddClamped(-5, kTop) == kTop - 5);
// Taking away the lowest int adds 2^31, which int itself cannot hold: from -2 that gives 2^31 - 2,
// one below the top.
static_assert(AddClamped(0, -std::int64_t{kBottom}) == kTop && AddClamped(-2, -std::int64_t{kBottom}) == kTop - 1);
static_assert(AddClamped(kBottom, std::numeric_limits<std::int64_t>::max()) == kTop &&
              AddClamped(kTop, std::numeric_limits<std::int64_t>::min()) == kBottom);
static_assert(TruncatedClamped(-2.7) == -2 && TruncatedClamped(2.7) == 2 && TruncatedClamped(1e300) == kTop);
static_assert(TruncatedClamped(-1e300) == kBottom && TruncatedClamped(std::numeric_limits<double>::quiet_NaN()) == 0);

}  // namespace

Quat RotationOf(Vec3 angles) {
  const Vec3 radians = glm::radians(angles);
  const Quat about_z = glm::angleAxis(radians.z, Vec3{0, 0, 1});
  if (angles.x == 0 && angles.y == 0) return about_z;
  // The rightmost factor turns first: z, then x, then y.
  return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) * about_z;
}

Vec3 AnglesOf(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // glm indexes by column, then row. Rounding can push the sine just past 1, where `asin` would
  // give NaN.
  const float sin_x = Clamp(-m[2][1], -1, 1);
  // Angles of (90, 30, 10) come back as about (90, 20, 0), which is the same rotation.
  if (std::abs(sin_x) > 0.999999f) {  // the turns about y and z share an axis here, so y takes both
    return glm::degrees(Vec3{std::asin(sin_x), std::atan2(-m[0][2], m[0][0]), 0});
  }
  return glm::degrees(Vec3{std::asin(sin_x), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])});
}

}  // namespace engine
