/*
 * Writes the island map fully open as its scene starts, and gives a scene an operation that
 * empties the preferences.
 */
#include "game/laboratory/test_saves.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/laboratory/zone_progress.h"

namespace Brisko::Test {

using namespace engine;

void Test_Saves::Describe(Fields<Test_Saves>& fields) {
  fields.Operation("OnButtonClick_ResetSaves", &Test_Saves::OnButtonClick_ResetSaves);
}

void Test_Saves::OnFirstFrame() {
  // This saves by itself, so no save follows here.
  Deepmora::zone_progress::OpenEverything();
  log::Info("[x] Test_Saves >> ALL LOCATIONS ARE OPENED !");
}

void Test_Saves::OnButtonClick_ResetSaves() {
  Prefs::DeleteAll();
  Prefs::Save();
  log::Info("[x] Test_Saves >> RESET SAEVS !!!");
}

}  // namespace Brisko::Test
