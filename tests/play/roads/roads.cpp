/*
 * Puts the roads of all games into one order, checks that their levels leave no gap, and plays a
 * single road from map to map with checks on what it leaves behind.
 */
#include "tests/play/roads/roads.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "tests/play/roads/shell.h"

namespace play {

/// Each game's roads, joined by the build from the folders that have a roads.cpp.
std::vector<Road> EveryGamesRoads();

std::vector<Road> Roads() {
  std::vector<Road> roads = EveryGamesRoads();
  // False sorts before true, so the levels come first. Roads with equal keys keep the order in
  // which they were gathered.
  std::ranges::stable_sort(roads, {}, [](const Road& road) { return std::pair(road.always_open, road.opens_at); });
  for (int level = 0; const Road& road : roads) {
    if (road.always_open) continue;
    // The comparison also advances `level`, hence the `level - 1` in the message. Roads at 0, 1
    // and 3 fail on the third, where 2 was due; a duplicate fails too.
    if (road.opens_at != level++) {
      throw std::logic_error(fmt::format("{} opens at level {}, but level {} comes next: one road opens at each level",
                                         road.name, road.opens_at, level - 1));
    }
  }
  return roads;
}

void Travel(Robot& robot, const Road& road) {
  const int counter_before = LevelCounter();
  EnterRoad(robot, road.name);
  road.play(robot);
  ReachMap(robot);
  CheckMapIsCalm(robot);
  // A counter already at the largest int cannot rise, so no unlocking is expected then.
  const bool may_unlock = !road.always_open && counter_before < std::numeric_limits<int>::max();
  if (may_unlock && LevelCounter() == counter_before) throw Stuck("it came back without unlocking a level");
}

}  // namespace play
