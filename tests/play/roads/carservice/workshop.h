#pragma once

#include <string_view>

#include "game/carservice/workshop/gears/cogwheel_manager.h"
#include "tests/play/robot.h"

/// A robot's steps through the workshop. Each waits until its view shows.
namespace play {

/// Until the engine bay's hood is open.
void OpenTheHood(Robot& robot);

/// Drags the wheel of its colour to it.
void FitGear(Robot& robot, engine::Ref<AxisController> axis);
void SolveGears(Robot& robot);
void SolvePipes(Robot& robot);

// `part` is a name like "filter1", and `liquid` is "Water" or "Oil".

void BinBrokenPart(Robot& robot, std::string_view part);
void FitNewPart(Robot& robot, std::string_view part);
void PourBottle(Robot& robot, std::string_view liquid);

/// One visit, whatever is broken, until the car is about to leave.
void RepairTheCar(Robot& robot);

/// The whole road, from the map back to the map.
void PlayWorkshop(Robot& robot);

}  // namespace play
