/*
 * Checks that two buttons change state that outlives their scene: one carries a difficulty into
 * the next scene, the other erases saved preferences. Each test describes its small scene inline
 * and wires the button to a method by name.
 */
#include "engine/core/prefs.h"
#include "game/laboratory/game_mode.h"
#include "tests/game/laboratory/laboratory_fixture.h"

namespace {

using engine::Prefs;

TEST_F(LaboratoryTest, ADifficultyButtonCarriesItsChoiceIntoItsScene) {
  StandIn("Microscope");
  app.StartWith(R"(
    - name: Canvas
      with: {ui.Canvas: , ui.Router: }
      children:
        - name: Hard
          template: common/ui/button
          with: {GameMode: {target: Microscope, gameMode: hard}, ui.Button: {on_click: {call: GoToScene}}})");
  EXPECT_EQ(GameMode::Chosen(), EnumeratorsType::GameMode::easy);
  robot.Tap("Hard");
  robot.UntilScene("Microscope");
  EXPECT_EQ(GameMode::Chosen(), EnumeratorsType::GameMode::hard);
}

TEST_F(LaboratoryTest, TheDevelopersToolOpensAllZonesAndItsButtonErasesEverything) {
  // This key has nothing to do with the zones, so its absence at the end shows that the button
  // erases more than what the tool itself wrote.
  Prefs::SetInt("ShownDeepmoCutscene", 1);
  app.StartWith(R"(
    - name: Canvas
      with: {ui.Canvas: , ui.Router: }
      children:
        - name: Reset
          template: common/ui/button
          with: {Brisko.Test.Test_Saves: , ui.Button: {on_click: {call: OnButtonClick_ResetSaves}}})");
  app.Frames();
  for (const char* key : {"MAP_LAST_ZONE_ID", "OBJECT_ZONE_0", "OBJECT_ZONE_7"}) EXPECT_EQ(Prefs::GetInt(key), 6);

  robot.Tap("Reset");
  // After a restart the keys must still be gone, so the erasing has reached the saved data.
  app.Restart();
  EXPECT_FALSE(Prefs::Has("OBJECT_ZONE_0"));
  EXPECT_FALSE(Prefs::Has("ShownDeepmoCutscene"));
}

}  // namespace
