#include "tools/playtest/journey.h"

#include <fmt/format.h>

#include "engine/core/prefs.h"

namespace playtest {
namespace {

constexpr std::string_view kLevelCounterKey = "SKYVARRO_UNLOCKED_LEVELS";

}  // namespace

int LevelCounter() { return engine::Prefs::GetInt(kLevelCounterKey); }

std::vector<play::Road> SetOutFor(std::string_view name) {
  const std::vector<play::Road> roads = play::Roads();
  if (roads.empty()) throw std::runtime_error("there are no roads in tests/play/roads");
  if (name == "all") return roads;

  std::string known = "all";
  int level = 0;
  for (const play::Road& road : roads) {
    if (road.name == name) {
      if (!road.always_open && level > LevelCounter()) engine::Prefs::SetInt(kLevelCounterKey, level);
      return {road};
    }
    level += !road.always_open;
    known += fmt::format(", {}", road.name);
  }
  throw std::runtime_error(fmt::format("there is no road named {}; try one of: {}", name, known));
}

}  // namespace playtest
