/*
 * Adds the component types behind the finales to the registry it is given, grouped by call: the
 * shared pieces and fires, the three finales built on them, the flood with its rock, and the
 * landslide with its piles.
 */
#include "game/flight/finales/register.h"

#include "game/flight/finales/congratulations.h"
#include "game/flight/finales/fire_hose.h"
#include "game/flight/finales/flood_finale.h"
#include "game/flight/finales/hose_finales.h"
#include "game/flight/finales/landslide_finale.h"

namespace Skyvarro::QorStudio {

void RegisterFinales(engine::Registry& registry) {
  registry.Add<Congratulations, FireHose, ExtinguishableFire, ExtinguishableIce, ExtinguishableVolcano>();
  registry.Add<MiniGameForestExtinguish, MiniGameAvalancheExtinguish, MiniGameVolcanoExtinguish>();
  registry.Add<Rock, MiniGameFloodExtinguish>();
  registry.Add<ExplosionRock, ExplosionRockPile, MiniGameLandslideExtinguish>();
}

}  // namespace Skyvarro::QorStudio
