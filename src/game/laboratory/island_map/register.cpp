/*
 * Adds the island map's components to the engine's registry in one call: controller, places, game
 * button and popup.
 */
#include "game/laboratory/island_map/register.h"

#include "game/laboratory/island_map/map_controller.h"
#include "game/laboratory/island_map/map_game_button.h"
#include "game/laboratory/island_map/map_popup_window.h"

namespace Deepmora {

void RegisterIslandMap(engine::Registry& registry) {
  registry.Add<MapController, MapObject, MapObjectShip, MapGameButton, MapPopupWindow>();
}

}  // namespace Deepmora
