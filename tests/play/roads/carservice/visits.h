#pragma once

#include <functional>
#include <string_view>

#include "tests/play/robot.h"

namespace play {

/// Plays `visits` visits to the game behind the map button `road`, the first already entered, each back to the map.
/// Each must unlock exactly one level and, when the game `counts_tasks`, count exactly one task.
void PlayVisits(Robot& robot, std::string_view road, int visits, bool counts_tasks,
                const std::function<void(Robot&)>& visit);

}  // namespace play
