/*
 * Adds the component types of the older flow to the engine's registry, in one call that
 * RegisterLaboratory makes along with those for the other parts. A new component of this flow
 * belongs in one of these lists.
 */
#include "game/laboratory/older/register.h"

#include "game/laboratory/older/corridor_obstacles.h"
#include "game/laboratory/older/corridor_playground.h"
#include "game/laboratory/older/elevator.h"
#include "game/laboratory/older/laboratory_controller.h"
#include "game/laboratory/older/nubba_controller.h"
#include "game/laboratory/older/office.h"
#include "game/laboratory/older/panel_pause.h"

namespace Deepmora {

void RegisterOlderFlow(engine::Registry& registry) {
  registry.Add<OfficePlaygroundController, SelectMiniGame, LaboratoryController, PanelPause>();
  registry.Add<CorridorPlayground, NubbaController, Obstacle, DoorController>();
  registry.Add<ElevatorController, ElevatorNumberTable, OutOfTheElevator>();
}

}  // namespace Deepmora
