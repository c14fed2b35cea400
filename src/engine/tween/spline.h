#pragma once

#include "engine/core/math.h"

namespace engine {

/// The curve from `b` at 0 to `c` at 1 that flows on from `a` and into `d`.
inline Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace engine
