#pragma once

#include "engine/core/chance.h"
#include "engine/physics/body.h"

namespace Deepmora {

/// Whole numbers from -5 to 4 on each axis, so microbes lean to the bottom left.
inline void KickAtRandom(engine::Body& body) {
  const int x = engine::chance::Range(-5, 5);
  const int y = engine::chance::Range(-5, 5);
  body.Kick(engine::Vec2(x, y));
}

/// Slow enough for a small finger to follow.
inline void SlowToADrift(engine::Body& body) {
  constexpr float kTopSpeed = 1.2f;
  body.SetVelocity(engine::MoveTowards(engine::Vec2{}, body.Velocity(), kTopSpeed));
}

}  // namespace Deepmora
