#pragma once

#include <string_view>
#include <vector>

#include "tests/play/robot.h"

namespace play {

/// One button of the map, played through.
struct Road {
  std::string_view name;
  /// Begins in the game just started or on the map, and ends on the map.
  void (*play)(Robot& robot);
  /// Its button is not among the levels that unlock one another.
  bool always_open = false;
};

/// In the order of the map's buttons, so that a level's place here is the level counter that opens it.
std::vector<Road> Roads();

}  // namespace play
