#pragma once

#include <string_view>
#include <vector>

#include "tests/play/robot.h"

namespace play {

/// One button of the map, played through.
struct Road {
  /// Also the name of its button in the scene "Map".
  std::string_view name;
  /// Begins as the map fades out after the tap on its button, and ends once the game has set out for the map again.
  void (*play)(Robot& robot) = nullptr;
  /// The level counter that opens its button, which is its place among the levels that unlock one another.
  int opens_at = 0;
  /// A flight's other way through, which passes the station by. It is played as "flight-forest-drops".
  void (*play_by_drops)(Robot& robot) = nullptr;
  /// Its button is not among the levels that unlock one another, and `opens_at` means nothing.
  bool always_open = false;
};

/// Every game's roads, in the order of the map's buttons: the levels by `opens_at`, then those always open. Each game
/// lists its own in the `Roads()` of its folder below this one, in a namespace named after the folder, and the build
/// gathers every folder that has a roads.cpp.
std::vector<Road> Roads();

/// From the game just started, or from the map, through the road and back to the map. It is also stuck if the road
/// leaves game time stopped, or is a level and unlocks no other.
void Travel(Robot& robot, const Road& road);

}  // namespace play
