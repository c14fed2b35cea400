#pragma once

/// How far the player has come on the island map, as kept in the preferences.
namespace Deepmora::zone_progress {

inline constexpr int kLastZone = 6;

int CurrentZone();
void SetCurrentZone(int zone);

bool HasCounter(int zone);
int FinishedGames(int zone);
void SetFinishedGames(int zone, int count);

/// Moves to the last zone, counts all games as finished, and saves.
void OpenEverything();

}  // namespace Deepmora::zone_progress
