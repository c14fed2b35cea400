/*
 * Repeats a visit to one game and checks after each what it did to the saved progress. Both
 * counters are read before the visit and again once the map is reached, and a wrong step throws
 * Stuck with the visit's number.
 */
#include "tests/play/roads/carservice/visits.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/prefs.h"
#include "tests/play/roads/shell.h"

namespace play {
namespace {

constexpr std::string_view kTaskCounter = "CurrentTask";
// Stands for a counter not yet saved, so the first counted task moves it from -1 to 0.
constexpr int kNoTaskYet = -1;

int TasksCounted() { return engine::Prefs::GetInt(kTaskCounter, kNoTaskYet); }

}  // namespace

void PlayVisits(Robot& robot, std::string_view road, int visits, bool counts_tasks,
                const std::function<void(Robot&)>& visit) {
  for (int number = 1; number <= visits; ++number) {
    // The caller has already entered the first visit.
    if (number > 1) EnterRoad(robot, road);
    const int levels = LevelCounter();
    const int tasks = TasksCounted();
    visit(robot);
    ReachMap(robot);
    // A counter already at its top stays there.
    if (LevelCounter() != engine::AddClamped(levels, 1)) {
      throw Stuck(fmt::format("visit {} unlocked {} levels instead of one", number, LevelCounter() - levels));
    }
    if (TasksCounted() != engine::AddClamped(tasks, counts_tasks ? 1 : 0)) {
      throw Stuck(fmt::format("visit {} moved the task counter from {} to {}", number, tasks, TasksCounted()));
    }
  }
}

}  // namespace play
