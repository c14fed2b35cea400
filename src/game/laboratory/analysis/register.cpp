/*
 * Enters the component types of the analysis scenes in the registry that the caller passes in.
 * They go in as three groups, and a type listed in none of them is not entered here.
 */
#include "game/laboratory/analysis/register.h"

#include "game/laboratory/analysis/glassware.h"
#include "game/laboratory/analysis/laboratory_table_controller.h"
#include "game/laboratory/analysis/microscope.h"
#include "game/laboratory/analysis/open_microscope.h"
#include "game/laboratory/analysis/table_with_microscope.h"

namespace Deepmora {

void RegisterAnalysis(engine::Registry& registry) {
  registry.Add<TableWithMicroscope, Microscope, Microbe, MicroscopePlayground>();
  registry.Add<LaboratoryTableController, TestTube, EmptyBottle, Pipette, Bloopers, ScrollTable>();
  registry.Add<OpenMicroscopePlayground, PipetteInOpenMicro, MicrobeInNewArea>();
}

}  // namespace Deepmora
