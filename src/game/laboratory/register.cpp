/*
 * Gathers the laboratory's components into the registry: its own four types first, then those of
 * each part through that part's register function. A new part needs its header and a call here.
 */
#include "game/laboratory/register.h"

#include "engine/scene/templates.h"
#include "game/laboratory/analysis/register.h"
#include "game/laboratory/boat/register.h"
#include "game/laboratory/cutscenes/register.h"
#include "game/laboratory/foto_bad_microbe.h"
#include "game/laboratory/game_mode.h"
#include "game/laboratory/island_map/register.h"
#include "game/laboratory/laser/register.h"
#include "game/laboratory/microbes/register.h"
#include "game/laboratory/older/register.h"
#include "game/laboratory/surgery/register.h"
#include "game/laboratory/test_saves.h"
#include "game/laboratory/tutorial_controller.h"

namespace Deepmora {

void RegisterLaboratory(engine::Registry& registry) {
  registry.Add<FotoBadMicrobe, GameMode, TutorialController, Brisko::Test::Test_Saves>();
  // The hints template is loaded when this callback runs, not during registration. It captures
  // nothing, so it does not depend on the lifetime of anything here.
  registry.WhenSkippingStartUp([] { engine::Instantiate(engine::LoadTemplate("laboratory/hints/hints")); });

  RegisterCutscenes(registry);
  RegisterAnalysis(registry);
  RegisterSurgery(registry);
  RegisterLaser(registry);
  RegisterBoat(registry);
  RegisterMicrobes(registry);
  RegisterOlderFlow(registry);
  RegisterIslandMap(registry);
}

}  // namespace Deepmora
