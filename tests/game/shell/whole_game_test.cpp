// The framework's services among the real scenes, from a cold start and by touch alone.

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/audio/speaker.h"
#include "engine/core/prefs.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/pause_manager.h"
#include "framework/core/qor_settings.h"
#include "framework/hiddenmenu/hidden_information.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/shell/level_button.h"
#include "game/shell/level_progression.h"
#include "tests/play/roads/flight_steps.h"
#include "tests/play/roads/roads.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

namespace whole_game_test {

using namespace engine;
using Qor::AnalyticsManager;
using Qor::PauseManager;
using Qor::SceneLoaderBase;
using testing::ElementsAre;

// Uses the scenes as they are, without ShellTest's bare rooms, so that analytics, pausing and the
// rating meet real content.
class WholeGame : public testing::Test {
 protected:
  void Launch(std::string device) {
    app.Settings().device = std::move(device);
    app.Restart();
    screens.clear();
    // Added after the restart and before the start, so that screens logged during the start are
    // recorded as well. Events other than LogScreen are skipped, and the first field holds the
    // screen's name.
    AnalyticsManager::OnLogEvent() += {&owner, [this](const std::string& name, const AnalyticsManager::Fields& fields) {
                                         if (name != "LogScreen") return;
                                         screens.push_back(AnalyticsManager::TextOf(fields.at(0).value));
                                       }};
    app.Start();
    robot.UntilUncovered("MainMenu");
  }

  // Finds a button by its words and taps the first text that matches exactly. FAIL ends only this
  // helper; the test itself goes on after it.
  void Press(std::string_view caption) {
    for (const Ref<ui::Text>& text : FindAll<ui::Text>()) {
      if (text->text == caption) return robot.Tap(Ref<Object>(&text->GetObject()));
    }
    FAIL() << "nothing reads " << caption;
  }

  void OpenGate() {
    for (int tap = 0; tap < 6; ++tap) robot.Tap("Tester corner");
    robot.UntilScene("HiddenMenu", 1);
    // Gives the new scene two frames before anything in it is tapped.
    robot.Frames(2);
  }

  static int OpenButtons() {
    const auto is_open = [](const Ref<LevelButton>& button) {
      return !button->GetObject().Find("Padlock")->IsActive();
    };
    return static_cast<int>(std::ranges::count_if(LevelProgression::Instance->AllLevels(), is_open));
  }

  /// Where the camera is, and how far each sound has got.
  static std::vector<float> MotionAndSound() {
    // The camera comes first, so the list is never empty. Only loops are added, as a sound that
    // plays once could end between two readings and change the length.
    std::vector<float> places{Camera::Main()->GetObject().Position().x};
    for (const Ref<Speaker>& speaker : FindAll<Speaker>()) {
      if (speaker->IsPlaying() && speaker->loop) places.push_back(speaker->Position());
    }
    return places;
  }

  Tracked owner;
  std::vector<std::string> screens;
  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};
};

TEST_F(WholeGame, ATesterCancelsTheGateAndThenClearsTheDataWhichRelocksTheMap) {
  for (const char* device : {"desktop", "phone"}) {
    Launch(device);
    // Five wins open five buttons on top of those that are open from the start, and clearing the
    // data must take away exactly these.
    Prefs::SetInt(LevelProgression::unlockedLevelCountKey, 5);
    OpenGate();
    // A cancelled gate has to lead back to a menu that still works, and it must leave the progress
    // alone: the buttons are counted after it.
    Press("Cancel");
    play::ReachMap(robot);
    const int open_before = OpenButtons();
    robot.Back();
    robot.UntilUncovered("MainMenu");

    OpenGate();
    robot.Tap("InputField");
    // The digits come from the settings, so the test keeps working if the code is changed there.
    for (const char digit : Qor::QorSettings::settings().access_code) robot.Tap(fmt::format("Keys/{}", digit));
    Press("Enter");
    robot.Wait(1);
    Press("Clear data");
    Press("Close");
    play::ReachMap(robot);
    EXPECT_EQ(OpenButtons(), open_before - 5) << device;
  }
}

TEST_F(WholeGame, AChildWhoFindsTheGateLeavesItAndTheTesterMenuByTheBackKeyAndPlaysOn) {
  Launch("desktop");
  OpenGate();
  robot.Tap("InputField");
  robot.Until("the keypad", [] { return bool{FindObject("Keypad")}; });
  // One press has to take the player from the open keypad to the menu, and the keypad must not be
  // left behind.
  robot.Back();
  robot.UntilUncovered("MainMenu");
  EXPECT_FALSE(FindObject("Keypad"));

  OpenGate();
  robot.Tap("InputField");
  for (const char digit : Qor::QorSettings::settings().access_code) robot.Tap(fmt::format("Keys/{}", digit));
  Press("Enter");
  robot.Until("the tester menu", [] { return Qor::HiddenInformation::isOpened(); });
  robot.Back();
  robot.UntilUncovered("MainMenu");
  EXPECT_FALSE(FindObject("HiddenMenu"));

  // A whole level is played after both visits, to show that the gate and the tester menu have left
  // nothing that blocks the game.
  play::Travel(robot, play::Roads().front());
  play::ReachMap(robot);
}

TEST_F(WholeGame, TheFirstExitFromTheFireBrigadeAsksForARatingOnlyOnline) {
  // Offline comes first. Saved values outlast a restart, so the online round also shows that an
  // exit without a connection doesn't use the question up.
  for (const bool online : {false, true}) {
    Launch("phone");
    if (!online) Device::Current().reachability = Reachability::None;
    play::EnterRoad(robot, "fire-brigade");
    robot.UntilUncovered("game");
    play::GoHome(robot);
    // The start scene is taken out, so the lists compare only what follows from the menu on.
    std::erase(screens, "InitScene");
    if (online) {
      EXPECT_THAT(screens, ElementsAre("MainMenu", "Map", "game", "RateMeScene", "Map"));
    } else {
      EXPECT_THAT(screens, ElementsAre("MainMenu", "Map", "game", "Map"));
    }
  }
}

TEST_F(WholeGame, TheBackKeyDoesNothingAtAnyMomentOfATransition) {
  Launch("desktop");
  const auto hammer_until = [&](std::string_view scene) {
    // Presses the key again and again until the new scene is current or loading has stopped. In
    // the menu the key opens the quit dialogue, so a press that slips through shows up as Accept.
    while (SceneLoaderBase::GetCurrentSceneName() != scene && SceneLoaderBase::IsLoadingLevel()) {
      robot.Back();
      EXPECT_FALSE(play::FindActive("Accept")) << "the quit dialogue has opened";
    }
    // If the loop ended because loading stopped in the wrong scene, this wait fails.
    robot.UntilUncovered(scene, 2);
  };
  robot.Tap("Play");
  hammer_until("Map");
  play::EnterRoad(robot, "fire-brigade");
  hammer_until("game");
}

TEST_F(WholeGame, APausedFlightIsStillAndSilentThroughTheBackgroundUntilItIsResumed) {
  Launch("desktop");
  play::EnterRoad(robot, "flight-forest");
  play::PassOfficeAndGarage(robot, 0);
  robot.UntilUncovered("GameForest");
  // Lets the flight get under way and then steers, so that the camera and the sounds have
  // something to stop.
  robot.Wait(6);
  robot.Hold(play::InWorld{{-3, 0}}, 1);

  robot.Tap("Safe/Pause");
  const std::vector<float> paused = MotionAndSound();
  // The camera alone makes one entry; without a loop in the list, the check for silence would be
  // empty.
  ASSERT_GT(paused.size(), 1u) << "nothing was sounding";
  robot.UntilStill("Resume");
  robot.Background(5);
  robot.Wait(2);
  EXPECT_TRUE(PauseManager::IsPaused());
  // Compared exactly: neither the pause, nor the background, nor the return from it may move the
  // camera or a loop at all.
  EXPECT_EQ(MotionAndSound(), paused);

  robot.Tap("Resume");
  robot.Wait(1);
  // Every entry must differ from its paused value, and the lengths must agree, so each loop has to
  // carry on and not just one of them.
  EXPECT_THAT(MotionAndSound(), testing::Pointwise(testing::Ne(), paused));
  EXPECT_FALSE(play::FindActive("Resume"));
}

TEST_F(WholeGame, WithTheStartUpSwitchOffOnlyTheUnguardedHooksRunAndTheGameStaysInItsFirstScene) {
  // Written before the restart, so that the app starts with the switch off.
  app.Write("resources/ProjectSettings.yaml", "static_awake_initialization: false");
  app.Settings().device = "phone";
  app.Restart();
  app.Start();
  robot.Wait(6);  // past the moment at which the ads would be made
  // An exact count, so one report more or fewer fails the test.
  EXPECT_EQ(app.Claim("by Qor Settings."), 10);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");
  // With the switch off, nothing has subscribed to the pause event, while the analytics service
  // and the tutorial controller below are still made.
  EXPECT_FALSE(PauseManager::OnPause());
  EXPECT_EQ(app.Claim("Analytics service initialized"), 1);
  EXPECT_TRUE(FindObject("[Skyvarro_TutorialController]"));
}

}  // namespace whole_game_test
