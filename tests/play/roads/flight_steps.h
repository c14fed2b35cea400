#pragma once

#include <string>
#include <vector>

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
/// From the tap on the popup that leads to the station, to the tap on the one that leads to the puzzle. Stuck unless it
/// hears the station's voices, and sees its finger the first time, and drops the very friends that were `rescued`.
void PlayStation(Robot& robot, std::vector<std::string> rescued);

}  // namespace play
