/*
 * Adds the component types of the microbe scenes to the engine's registry in two groups: those
 * built around MicroscopeMicrobiologist, then those built around MicrobeAtakPlayground.
 */
#include "game/laboratory/microbes/register.h"

#include "game/laboratory/microbes/attack.h"
#include "game/laboratory/microbes/bad_microbes.h"
#include "game/laboratory/microbes/blaster.h"
#include "game/laboratory/microbes/good_microbe.h"
#include "game/laboratory/microbes/protection.h"
#include "game/laboratory/microbes/tortik.h"

namespace Deepmora {

void RegisterMicrobes(engine::Registry& registry) {
  registry
      .Add<MicroscopeMicrobiologist, GoodMicrobeController, BadMicrobeController, PhisicsBacteria, Tortik, Blaster>();
  registry.Add<MicrobeAtakPlayground, MainMicrobe, MicrobeForMiniGame4>();
}

}  // namespace Deepmora
