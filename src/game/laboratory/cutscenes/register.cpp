/*
 * Adds the cutscene components to the registry that the caller hands in. The types are template
 * arguments, so a new cutscene needs both its header above and its name in one of these lists.
 */
#include "game/laboratory/cutscenes/register.h"

#include "game/laboratory/cutscenes/first_visit.h"
#include "game/laboratory/cutscenes/hand_over.h"
#include "game/laboratory/cutscenes/patient.h"
#include "game/laboratory/cutscenes/reef.h"
#include "game/laboratory/cutscenes/rescue_boat.h"

namespace Deepmora {

void RegisterCutscenes(engine::Registry& registry) {
  // Shared bases such as LiftCutscene are not listed; their fields come in through Inherit.
  registry.Add<CutsceneStartController, CutsceneCabin>();
  registry.Add<CutsceneMedicineStartController, CutsceneMicroBiologistStartController, CutsceneMedicineEndController>();
  registry.Add<CutsceneMedicineReefStartController, CutsceneMicroBiologistReefStartController,
               CutsceneMedicineReefEndController>();
  registry.Add<CutsceneBioStartController, CutsceneBioEndController>();
  registry.Add<CutsceneRescueBoatStartController, CutsceneRescueBoatEndController>();
}

}  // namespace Deepmora
