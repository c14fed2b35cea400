/*
 * Enters the component types of both boat scenes in the caller's registry. The first group serves
 * the side view, including the drifting clouds, and the second serves the game that is steered by
 * touch.
 */
#include "game/laboratory/boat/register.h"

#include "game/laboratory/boat/clouds_manager.h"
#include "game/laboratory/boat/rescue_boat_3d_controller.h"
#include "game/laboratory/boat/rescue_boat_3d_objects.h"
#include "game/laboratory/boat/rescue_boat_controller.h"
#include "game/laboratory/boat/rescue_boat_obstacle.h"
#include "game/laboratory/boat/rescue_boat_player.h"
#include "game/laboratory/boat/touch_controller.h"

namespace Deepmora {

void RegisterBoat(engine::Registry& registry) {
  registry.Add<RescueBoatController, RescueBoatPlayer, RescueBoatObstacle, RescueBoatObstacleCharacter,
               MarineObjectTrigger, QorStudio::CloudsManager>();
  registry.Add<RescueBoat3DController, RescueBoat3DObstacle, RescueBoat3DCharacter, TouchController, CatchTrigger>();
}

}  // namespace Deepmora
