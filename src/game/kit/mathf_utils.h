#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

class MathfUtils {
 public:
  /// Growing shares that sum to 1 over the steps 1 to `stepCount` - 1.
  static float ArithmeticProgressionIn(int stepCount, int step);
  /// Shrinking shares that sum to 1 over the steps 1 to `stepCount`.
  static float ArithmeticProgressionOut(int stepCount, int step);

  /// `stepsCount` + 1 points of a jump that rises by `height` in the first `adjustValue` steps, which must leave two
  /// steps on either side. It always goes to the right.
  static std::vector<engine::Vec3> GetTrajectory(engine::Vec3 startPosition, engine::Vec3 resultPosition,
                                                 int adjustValue, int stepsCount, float height);

  /// `smooth` × (points + 2) samples of a curve through the points, without its start but with its end.
  /// A path that ends where it began is closed without a kink.
  static std::vector<engine::Vec3> GetSmoothPoints(std::span<const engine::Vec3> points, int smooth);
};
