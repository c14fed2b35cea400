#pragma once

#include "game/firebrigade/garage/garage_map_controller.h"
#include "tests/play/robot.h"

/// A robot's steps through the fire station.
namespace play {

/// Waits until the dispatch map has opened, and answers with one of its fires.
engine::Ref<FirePoint> AwaitFireOnMap(Robot& robot);
/// Waits until Nubba has run in and the kit can be taken.
void AwaitKit(Robot& robot);

/// From the fade into the scene until the truck has started for the road.
void PassStation(Robot& robot);

}  // namespace play
