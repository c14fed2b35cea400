#pragma once

#include <string_view>

#include "tests/play/robot.h"

/// A robot's steps through what all games share: the menu, the map, the popups and the home button.
/// A `limit` is the seconds that it waits for the thing to appear.
namespace play {

int LevelCounter();

/// From a cold start, from the menu, or from a game that is about to end; it declines to rate the game on the way.
void ReachMap(Robot& robot, float limit = Robot::kPatience);
/// Reaches the map and taps the road's button. Returns as the map begins to fade.
void EnterRoad(Robot& robot, std::string_view name);

// Each taps its button as soon as that answers, and returns before the scene changes.

void PassNextLevel(Robot& robot, float limit = Robot::kPatience);
void PassWonPanel(Robot& robot, float limit = Robot::kPatience);

/// By the home button, all the way to the map.
void GoHome(Robot& robot);
/// From any moment of any game, by whatever buttons there are, or else by the back key.
void FindWayToMap(Robot& robot);
/// Stuck if the game that was left has left behind stopped time or a looping sound.
void CheckMapIsCalm(Robot& robot);

}  // namespace play
