/*
 * Adds the laser game's components to the engine's registry in one call, from game to microbe.
 */
#include "game/laboratory/laser/register.h"

#include "game/laboratory/laser/laser_attak.h"
#include "game/laboratory/laser/microbe_from_big_microscope.h"

namespace Deepmora {

void RegisterLaser(engine::Registry& registry) {
  registry.Add<LaserAttak, LaserController, Crane, OrganFromBigScanner, MicrobeFromBigMicroscope>();
}

}  // namespace Deepmora
