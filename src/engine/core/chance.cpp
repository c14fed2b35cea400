/*
 * Draws numbers from a 64-bit state that moves on with each draw, so equal seeds give equal
 * sequences; `TheDice` is seeded from the run's settings.
 */
#include "engine/core/chance.h"

#include "engine/core/run.h"

namespace engine {
namespace {

struct RunDice : Dice {
  RunDice() : Dice(Run::Current().Settings().seed) {}
};

PerRun<RunDice> run_dice;

}  // namespace

// SplitMix64.
std::uint64_t Dice::Bits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Dice::Range(int low, int top) {
  // Taken in 64 bits, as the distance between two ints can overflow an int. `top` is excluded in
  // both directions: `Range(5, 2)` gives 5, 4 or 3.
  const std::int64_t span = std::int64_t{top} - low;
  if (span == 0) return low;
  const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? low + offset : low - offset);
}

// Divides 24 random bits by their largest value, so both 0 and 1 can come up.
float Dice::Value() { return static_cast<float>(Bits() >> 40) / static_cast<float>((1 << 24) - 1); }

Vec2 Dice::InsideUnitCircle() {
  // Without the root, points would crowd the centre, since area grows with the square of the
  // radius.
  const float radius = std::sqrt(Value());
  return DirectionOf(Range(0.f, 360.f)) * radius;
}

Dice& chance::TheDice() { return *run_dice; }

}  // namespace engine
