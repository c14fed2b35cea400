#pragma once

#include <string>
#include <vector>

#include "tests/play/robot.h"

/// A robot's steps in the air. It steers with one finger, which it lifts before returning.
namespace play {

/// Picks up six friends and keeps clear of drops. Returns as the aircraft leaves for the station, with the skins of
/// those it saw picked up.
std::vector<std::string> RescueFriends(Robot& robot);
/// Catches six drops and keeps clear of friends. Returns with the popup open.
void CatchDrops(Robot& robot);

/// Whether the tutorial's hand is to be seen.
bool HandShows();
/// Stuck if a flight that is over has left a looping effect, the hand or stopped time behind.
void CheckNothingLingers();

}  // namespace play
