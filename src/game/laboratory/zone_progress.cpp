#include "game/laboratory/zone_progress.h"

#include <fmt/format.h>

#include "engine/core/prefs.h"

namespace Deepmora::zone_progress {
namespace {

using engine::Prefs;

constexpr std::string_view kCurrentZoneKey = "MAP_LAST_ZONE_ID";
constexpr int kCounters = 8;
constexpr int kAllGames = 6;

std::string CounterKey(int zone) { return fmt::format("OBJECT_ZONE_{}", zone); }

}  // namespace

int CurrentZone() { return Prefs::GetInt(kCurrentZoneKey); }
void SetCurrentZone(int zone) { Prefs::SetInt(kCurrentZoneKey, zone); }

bool HasCounter(int zone) { return Prefs::Has(CounterKey(zone)); }
int FinishedGames(int zone) { return Prefs::GetInt(CounterKey(zone)); }
void SetFinishedGames(int zone, int count) { Prefs::SetInt(CounterKey(zone), count); }

void OpenEverything() {
  SetCurrentZone(kLastZone);
  for (int zone = 0; zone < kCounters; ++zone) SetFinishedGames(zone, kAllGames);
  Prefs::Save();
}

}  // namespace Deepmora::zone_progress
