#pragma once

#include "tests/play/robot.h"

namespace play {

/// Where a finger has to rest for the rescue boat to settle at that x.
engine::Vec2 HelmFor(float x);

/// Steers from swimmer to swimmer until the course is over, and lifts the finger.
void SailRescueCourse(Robot& robot);

/// The whole road, from the map back to the map.
void PlayLabBoat(Robot& robot);

}  // namespace play
