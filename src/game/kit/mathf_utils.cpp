/*
 * Works out point lists for jumps and for smooth curves. A jump adds up steps whose heights follow
 * an arithmetic progression, slowing on the way up and gathering speed on the way down. A curve
 * gets an extra control point at each end and is then sampled at even steps of its parameter.
 */
#include "game/kit/mathf_utils.h"

#include "engine/tween/spline.h"

using engine::Vec3;

namespace {

// The divisor is the sum of 1 to `stepCount` - 1: for 5 steps it is 10, so term 4 gives 0.4.
float ShareOfProgression(int stepCount, int term) {
  return static_cast<float>(term) / (static_cast<float>((stepCount - 1) * stepCount) / 2);
}

/// The points, with one more at each end that steers the curve there.
std::vector<Vec3> ControlPoints(std::span<const Vec3> points) {
  // Needs at least two points. An open end is mirrored: a path that starts 0, 1 gets -1 in front.
  const Vec3 second = points[1], second_last = points[points.size() - 2];
  const bool closed = engine::Near(points.front(), points.back());
  std::vector<Vec3> controls{closed ? second_last : 2.f * points.front() - second};
  controls.insert(controls.end(), points.begin(), points.end());
  controls.push_back(closed ? second : 2.f * points.back() - second_last);
  return controls;
}

Vec3 Interpolate(std::span<const Vec3> controls, float t) {
  const std::size_t sections = controls.size() - 3;
  const float along = t * static_cast<float>(sections);
  // At t = 1 `along` equals `sections`, and the cap keeps `j + 3` on the last control point.
  const std::size_t j = std::min(static_cast<std::size_t>(along), sections - 1);
  return engine::CatmullRom(controls[j], controls[j + 1], controls[j + 2], controls[j + 3],
                            along - static_cast<float>(j));
}

}  // namespace

float MathfUtils::ArithmeticProgressionIn(int stepCount, int step) {
  return step == 0 ? 0 : ShareOfProgression(stepCount, step);
}

float MathfUtils::ArithmeticProgressionOut(int stepCount, int step) {
  return step == 0 ? 0 : ShareOfProgression(stepCount, stepCount - step);
}

std::vector<Vec3> MathfUtils::GetTrajectory(Vec3 startPosition, Vec3 resultPosition, int adjustValue, int stepsCount,
                                            float height) {
  const float stride = std::abs(resultPosition.x - startPosition.x) / static_cast<float>(stepsCount);
  // Rising by 3 from 0 and landing at 1 makes a fall of 2. With 5 steps, 2 of them rising, the
  // heights are 0, 3, 3, 3, 2.33 and 1.
  const float fall = startPosition.y - resultPosition.y + height;
  std::vector<Vec3> points{{startPosition.x, startPosition.y, 0}};
  for (int i = 0; i < stepsCount; ++i) {
    const float rise = i < adjustValue ? ArithmeticProgressionOut(adjustValue, i + 1) * height
                                       : -ArithmeticProgressionIn(stepsCount - adjustValue, i - adjustValue) * fall;
    points.push_back(points.back() + Vec3(stride, rise, 0));
  }
  return points;
}

std::vector<Vec3> MathfUtils::GetSmoothPoints(std::span<const Vec3> points, int smooth) {
  if (points.size() < 2) return {points.begin(), points.end()};
  const std::vector<Vec3> controls = ControlPoints(points);
  const int count = smooth * static_cast<int>(controls.size());
  std::vector<Vec3> samples;
  for (int i = 1; i <= count; ++i) {
    samples.push_back(Interpolate(controls, static_cast<float>(i) / static_cast<float>(count)));
  }
  return samples;
}
