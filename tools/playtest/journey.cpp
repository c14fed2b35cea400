/*
 * Picks the roads that a robot is to play and saves the progress they need beforehand, and prints
 * the names of the roads that have a robot.
 */
#include "tools/playtest/journey.h"

#include <fmt/format.h>

#include "engine/core/prefs.h"
#include "game/shell/level_progression.h"
#include "tests/play/roads/shell.h"
#include "tools/playtest/commands.h"

namespace playtest {

std::vector<play::Road> SetOutFor(std::string_view name) {
  std::vector<play::Road> chosen;
  std::string known = "all";
  int passed_over = 0;
  int wins_needed = 0;
  // Taken by copy, so that a name ending in -drops can swap the copy's play function while
  // road.name stays as it is.
  for (play::Road road : play::Roads()) {
    const bool by_drops = road.play_by_drops && name == fmt::format("{}-drops", road.name);
    if (by_drops) road.play = road.play_by_drops;
    if (road.play) known += fmt::format(", {}{}", road.name, road.play_by_drops ? "[-drops]" : "");
    if (road.play && (name == "all" || name == road.name || by_drops)) {
      chosen.push_back(road);
      // With levels A, B and C, none always open, asking for C passes over A and B and so needs 2
      // wins; levels after C add nothing.
      if (!road.always_open) wins_needed = passed_over;
    } else {
      passed_over += !road.always_open;
    }
  }
  if (chosen.empty()) throw std::runtime_error(fmt::format("no robot plays {}; try one of: {}", name, known));

  if (wins_needed > play::LevelCounter()) engine::Prefs::SetInt(LevelProgression::unlockedLevelCountKey, wins_needed);
  return chosen;
}

void ListRoads(const Options&, Tally&) {
  for (const play::Road& road : play::Roads()) {
    if (!road.play) continue;
    fmt::print("{}\n", road.name);
    if (road.play_by_drops) fmt::print("{}-drops\n", road.name);
  }
}

}  // namespace playtest
