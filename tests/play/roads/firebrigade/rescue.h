#pragma once

#include <string>
#include <vector>

#include "game/firebrigade/game_manager.h"
#include "tests/play/robot.h"

/// A robot's steps on the fire brigade's road and at its fire.
namespace play {

/// Until that layout shows and takes touches.
void UntilLayoutShows(Robot& robot, GameManager::Scenes layout);

/// One lane towards the nearest thing of that name ahead of the truck; or just a frame, when there is no need.
void SteerTowards(Robot& robot, std::string_view thing);
/// Steers into buckets, and mends any puncture, until the button to the fire shows.
void FillTheTank(Robot& robot);

/// Until the last one is on its way down. Answers with the skins of those it has tapped.
std::vector<std::string> RescueTheAnimals(Robot& robot);
/// Waits for the hose first.
void PutOutTheFires(Robot& robot);
/// Until the finish table has come down and given all that it will; answers with the number of medals.
int AwaitMedals(Robot& robot);

/// The whole road, from the map back to the map.
void PlayFireBrigade(Robot& robot);

}  // namespace play
