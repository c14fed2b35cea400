#pragma once

#include "game/carservice/wash/car_wash_controller.h"
#include "tests/play/robot.h"

/// The car wash, stage by stage. Each waits for its stage to begin.
namespace play {

void UntilWashStage(Robot& robot, CarWashScene::CarWashController::Stages stage);

/// Returns with the last bubble, the finger still down.
void SprayFoam(Robot& robot);
void PushBrush(Robot& robot);
void PushSqueegee(Robot& robot);

/// The whole road, from the map back to the map.
void PlayCarWash(Robot& robot);

}  // namespace play
