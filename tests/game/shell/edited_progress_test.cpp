// Saved progress that an old or a newer version, a full disk or a curious hand has left strange: counters at the
// largest value that they can hold, and names of things that do not exist. The game must still be played through.

#include <set>

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/core/prefs.h"
#include "game/shell/level_progression.h"
#include "tests/play/roads/roads.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

namespace edited_progress_test {

using engine::Prefs;

constexpr int kLargest = std::numeric_limits<int>::max();

// Every counter that the games raise, and every stored choice that names a member of a list.
const std::pair<const char*, int> kCounters[] = {
    {"SKYVARRO_UNLOCKED_LEVELS", kLargest},
    {"VisitCount", kLargest},
    {"ViewRateMe", kLargest},
    {"CurrentTask", kLargest},
    {"GameMoney", kLargest},
    {"HaveMoney", kLargest},
    {"FirstScene", kLargest},
    {"TutorialInGame", kLargest},
    {"MainManifestCacheVersion", kLargest},
    {"QualitySettingsLevel", kLargest},
    {"CurrentTaskTireService", -7},
    {"CurrentLanguage", 999},
    {"vibroEnabled", -5},
    {"MAP_LAST_ZONE_ID", -3},
};
const std::pair<const char*, const char*> kNames[] = {
    {"BrokenEngineDetail", "sparkplug"},
    {"RefillTask", "hose"},
    {"LastTVCharacter", "nobody"},
};

class EditedProgress : public testing::Test {
 protected:
  EditedProgress() {
    for (const auto& [key, value] : kCounters) Prefs::SetInt(key, value);
    for (const auto& [key, name] : kNames) Prefs::SetString(key, name);
    Prefs::Save();
  }

  TestApp app{app::RegisterGame, {.device = "phone", .language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};
};

TEST_F(EditedProgress, CountersAtTheirTopAndNamesOfNothingLeaveEveryGamePlayable) {
  app.Start();
  const std::set<std::string_view> played = {"fire-brigade", "workshop", "tire-service", "car-wash", "flight-forest"};
  for (const play::Road& road : play::Roads()) {
    if (played.contains(road.name)) play::Travel(robot, road);
  }
  for (const char* key : {"SKYVARRO_UNLOCKED_LEVELS", "VisitCount", "ViewRateMe", "CurrentTask", "GameMoney"}) {
    EXPECT_EQ(Prefs::GetInt(key), kLargest) << key << " has not stayed at the top";
  }
  EXPECT_NE(Prefs::GetString("BrokenEngineDetail"), "sparkplug");
}

}  // namespace edited_progress_test
