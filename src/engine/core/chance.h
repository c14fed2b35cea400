#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A generator that gives the same numbers from the same seed with any compiler.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Bits();
  /// `top` is excluded; `low` when the two are equal.
  int Range(int low, int top);
  /// `top` is included.
  float Range(float low, float top) { return Mix(low, top, Value()); }
  /// From 0 to 1, both included.
  float Value();
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t state_;
};

/// The run's one source of chance. What is only looked at, like particles, seeds its own `Dice` from it.
namespace chance {

Dice& TheDice();
inline int Range(int low, int top) { return TheDice().Range(low, top); }
inline float Range(float low, float top) { return TheDice().Range(low, top); }
inline float Value() { return TheDice().Value(); }

}  // namespace chance
}  // namespace engine
