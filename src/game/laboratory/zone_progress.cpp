/*
 * Reads and writes the island map's progress as plain numbers in the preferences: one for the
 * current zone and one counter per zone. Nothing is cached here, and only OpenEverything saves;
 * after the other setters that is left to the caller.
 */
#include "game/laboratory/zone_progress.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/prefs.h"

namespace Deepmora::zone_progress {
namespace {

using engine::Prefs;

constexpr std::string_view kCurrentZoneKey = "MAP_LAST_ZONE_ID";
constexpr int kCounters = 8;
constexpr int kAllGames = 6;

// Zone 3 gives "OBJECT_ZONE_3".
std::string CounterKey(int zone) { return fmt::format("OBJECT_ZONE_{}", zone); }

}  // namespace

// Below the first zone there is none: such a number counts as the first.
int CurrentZone() { return std::max(Prefs::GetInt(kCurrentZoneKey), 0); }
void SetCurrentZone(int zone) { Prefs::SetInt(kCurrentZoneKey, zone); }

bool HasCounter(int zone) { return Prefs::Has(CounterKey(zone)); }
// A stored count below 0 reads as 0.
int FinishedGames(int zone) { return std::max(Prefs::GetInt(CounterKey(zone)), 0); }
void SetFinishedGames(int zone, int count) { Prefs::SetInt(CounterKey(zone), count); }

void OpenEverything() {
  SetCurrentZone(kLastZone);
  for (int zone = 0; zone < kCounters; ++zone) SetFinishedGames(zone, kAllGames);
  Prefs::Save();
}

}  // namespace Deepmora::zone_progress
