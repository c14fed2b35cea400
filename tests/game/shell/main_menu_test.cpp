/*
 * Checks the main menu and what opens over it: settings, the quit question, the hidden corner and
 * a demo scene. The fixture waits until nothing covers the menu, so each test starts with buttons
 * that can be touched. Results are read from the game's own state, such as language, scene name or
 * quitting, rather than from the screen.
 */
#include "engine/core/phase.h"
#include "engine/rig/rig.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/audio/audio_controller.h"
#include "tests/game/shell/shell_fixture.h"

namespace main_menu_test {

using namespace engine;

class Menu : public ShellTest {
 protected:
  Menu() {
    app.Start();
    robot.UntilUncovered("MainMenu");
  }

  // A button on a popup that is still moving would have left the spot by the time the tap lands.
  void TapOnceStill(const char* path) {
    robot.UntilStill(path);
    robot.Tap(path);
  }
};

TEST_F(Menu, SettingsChangeSoundAndLanguageAndThenLetPlayBeTapped) {
  robot.Tap("Settings");
  TapOnceStill("Sound");
  robot.Tap("Russian");
  robot.Wait(2);
  EXPECT_FALSE(Qor::AudioController::IsEnabledSounds());
  EXPECT_EQ(Qor::LocalizationManager::GetLanguage(), Languages::Language::Russian);

  robot.Tap("Close");
  robot.Wait(1);
  // Reaching the map from here shows that the closed settings no longer block the menu.
  play::ReachMap(robot);
}

TEST_F(Menu, TheBackKeyAsksBeforeItQuits) {
  robot.Back();
  TapOnceStill("Cancel");
  robot.Wait(1);
  EXPECT_FALSE(life::IsQuitting());

  robot.Back();
  TapOnceStill("Accept");
  EXPECT_TRUE(robot.Within(1, life::IsQuitting));
}

TEST_F(Menu, AWayToTheMapFirstClosesWhatCoversTheMenu) {
  const std::pair<const char*, void (*)(play::Robot&)> covers[] = {
      {"the quit question", [](play::Robot& robot) { robot.Back(); }},
      {"the settings", [](play::Robot& robot) { robot.Tap("Settings"); }},
  };
  for (const auto& [cover, open] : covers) {
    SCOPED_TRACE(cover);
    open(robot);
    robot.Wait(1);
    play::FindWayToMap(robot);
    EXPECT_EQ(Qor::SceneLoaderBase::GetCurrentSceneName(), "Map");
    EXPECT_FALSE(life::IsQuitting());
    // Back on the map returns to the menu, so the next cover opens from the same place as the
    // first.
    robot.Back();
    robot.UntilUncovered("MainMenu");
  }
}

TEST_F(Menu, NubbaAnswersATapAndSixOnTheCornerAskForTheTestersCode) {
  robot.Tap("World/Nubba");
  EXPECT_EQ(robot.Find("World/Nubba")->Get<Rig>()->CurrentClip(), "Delight");

  for (int tap = 0; tap < 6; ++tap) robot.Tap("Tester corner");
  robot.UntilScene("HiddenMenu", 1);
}

TEST_F(Menu, TheFingerDemosButtonSilencesEvenItsMusic) {
  Qor::SceneLoaderBase::SwitchToScene("FingerDemo");
  robot.UntilUncovered("FingerDemo");
  // The music must be heard first, or the check after the tap would pass without proving anything.
  ASSERT_TRUE(Qor::AudioController::IsSoundPlaying("Loop 26 song"));
  robot.Tap("Silence");
  EXPECT_FALSE(Qor::AudioController::IsSoundPlaying("Loop 26 song"));
}

}  // namespace main_menu_test
