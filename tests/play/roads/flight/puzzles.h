#pragma once

#include "tests/play/robot.h"

namespace play {

// Each waits for its puzzle's scene, and ends with the touch that leads on to the finale.

void PlayPipes(Robot& robot);
void PlayWires(Robot& robot);
void PlayMirrors(Robot& robot);
void PlayIce(Robot& robot);
void PlayRocks(Robot& robot);

}  // namespace play
