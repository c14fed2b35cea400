#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * kPi * 20 / 3); }

float Back(float t) {
  constexpr float kPull = 1.70158f;  // overshoots by a tenth
  return t * t * ((kPull + 1) * t - kPull);
}

/// A dropped ball, backwards in time: each arc is twice as long and four times as high as the one before.
float Bounce(float t) {
  float rest = t * 2.75f;
  float half_arc = 0.125f;
  for (; half_arc < 1 && rest > 2 * half_arc; half_arc *= 2) rest -= 2 * half_arc;
  return rest * (2 * half_arc - rest);
}

/// In the order of the enumeration, where each has its in, out and in-out forms.
constexpr float (*kShapes[])(float) = {Sine, Quad, Cubic, Expo, Circ, Back, Bounce, Elastic};

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Hold) return 0;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Smooth) return t * t * (3 - 2 * t);

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kShapes[Clamp(index / 3, 0, std::ssize(kShapes) - 1)];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
