#pragma once

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace Deepmora {

/// One frame of a swimmer's straight flight to a seat; true on arrival. The distance is judged after the step, since
/// by the next frame a fast boat has carried the seat out of reach again.
inline bool FlyTowards(engine::Object& swimmer, engine::Vec3 seat, float speed) {
  constexpr float kReach = 0.3f;
  swimmer.SetPosition(engine::MoveTowards(swimmer.Position(), seat, speed * engine::clock::Delta()));
  return glm::distance(swimmer.Position(), seat) <= kReach;
}

}  // namespace Deepmora
