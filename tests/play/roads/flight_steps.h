#pragma once

#include "tests/play/robot.h"

/// A robot's steps through the scenes that all five flight levels share.
namespace play {

/// Turns the garage's strip to that card by the arrows, and waits for its Play button.
void TurnGarageTo(Robot& robot, int card);
/// Watches the briefing, and then plays with that card, 0 to 5, sitting through its video if it has one.
/// Returns as the garage begins to fade.
void PassOfficeAndGarage(Robot& robot, int card);

/// Waits until the station's aircraft is over the platform, or else well clear of it, and taps.
void DropAnimal(Robot& robot, bool on_platform = true);
/// From the tap on the popup that leads to the station, to the tap on the one that leads to the puzzle.
void PlayStation(Robot& robot);

}  // namespace play
