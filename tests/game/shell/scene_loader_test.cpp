/*
 * Tests the change from one scene to another: the cold start, doors, the back key, events, sounds
 * and pausing. The fixture writes two small scenes, Porch and Parlour, joined by a door and a way
 * back, and registers a component that rings as it wakes. Each test starts the app in one of its
 * scenes and then taps or presses back through the robot, waiting until the next scene is
 * uncovered.
 */
#include "game/shell/scene_loader.h"

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/tween/tween.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/pause_manager.h"
#include "game/shell/scene_switches.h"
#include "game/shell/scenes.h"
#include "game/shell/sleepless_scene_offer.h"
#include "services/audio/audio_controller.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace scene_loader_test {

using namespace Qor;

// Rings in OnWake, the earliest moment of a new scene, when the transition still covers it.
// Counting the clip shows whether sounds begun that early are heard.
class Doorbell final : public engine::Component {
  void OnWake() override { AudioController::PlaySound("victory"); }
};

class SceneChange : public testing::Test {
 protected:
  SceneChange() {
    // Door has both safeTarget and target, and the tests expect Parlour, so the name wins over the
    // listed scene. Parlour's way back does the same with sceneName and target_scene.
    app.Write("Porch.scene.yaml", R"(objects:
      - {name: Events, with: {ui.Router: }}
      - {name: Way back, with: {Qor.SceneManagement.SwitchBackToScene: {target_scene: MainMenu}}}
      - name: Canvas
        with: {ui.Canvas: }
        children:
          - name: Door
            with:
              ui.Image:
              Qor.SceneManagement.GoToSceneButton: {safeTarget: Parlour, target: Office, resetGameMode: true})");
    app.Write("Parlour.scene.yaml", R"(objects:
      - {name: Bell, with: {scene_loader_test.Doorbell: }}
      - {name: Way back, with: {Qor.SceneManagement.SwitchBackToScene: {sceneName: Porch, target_scene: Office}}}
      - name: Canvas
        with: {ui.Canvas: }
        children:
          - {name: Exit, with: {ui.Image: , Qor.SceneManagement.GoToSceneButton: {target: MainMenu}}})");
  }

  // The scene file names Doorbell by its type, so it has to be registered beside the game's own
  // components.
  static void Modules(engine::Registry& registry) {
    app::RegisterGame(registry);
    registry.Add<Doorbell>();
  }

  // An empty scene name gives the ordinary cold start. The device is set before the restart, and
  // one step of frames follows the start.
  void Start(std::string_view scene, std::string device = "desktop") {
    app.Settings().device = std::move(device);
    app.Restart();
    app.Start(scene);
    app.Frames();
  }

  // Declared before the app and so destroyed after it, which keeps the owner of the callbacks
  // alive as long as the app.
  engine::Tracked owner;
  TestApp app{&Modules};
  play::Robot robot{[this] { app.Frames(); }};
};

TEST_F(SceneChange, ColdStartReachesTheMainMenuByItself) {
  for (const char* device : {"desktop", "phone"}) {
    Start({}, device);
    // The first scene is not in the list of Scenes and reports None until the menu is entered.
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
    robot.UntilUncovered("MainMenu", 5);
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::MainMenu);
    EXPECT_FALSE(SceneLoader::FindOffer<SceneManagement::SleeplessSceneOffer>());
  }
}

TEST_F(SceneChange, DoubleTapChangesSceneOnceAndTheNewOneSoundsAndTakesTaps) {
  Start("Porch");
  const engine::StartedClips clips;
  std::vector<std::pair<Scenes, Scenes>> changes;
  SceneLoader::OnSceneLoaded() += {&owner, [&](Scenes left, Scenes entered) { changes.emplace_back(left, entered); }};
  // A value other than 0, so that the door's resetGameMode has something to reset.
  AnalyticsManager::SetGameMode(2);

  // The point is taken once, before the first tap, so that the second lands on the same place even
  // though the change has begun.
  const engine::Vec2 door = play::Spot("Door").Middle();
  robot.Tap(door);
  robot.Tap(door);
  robot.UntilUncovered("Parlour");
  EXPECT_EQ(clips.Count("victory"), 1);
  EXPECT_EQ(AnalyticsManager::game_mode(), 0);

  robot.Tap("Exit");
  robot.UntilUncovered("MainMenu");
  // Porch and Parlour have no number in Scenes, so the first change reads None to None. A second
  // change caused by the double tap would add another pair.
  EXPECT_THAT(changes,
              testing::ElementsAre(std::pair(Scenes::None, Scenes::None), std::pair(Scenes::None, Scenes::MainMenu)));
}

TEST_F(SceneChange, BackKeyLeadsBackButNotDuringATransitionNorWhenDisabled) {
  Start("Porch");
  robot.Tap("Door");
  // Pressed while the change is running. If it were obeyed or kept for later, Parlour would not
  // stay on the screen.
  robot.Back();
  robot.UntilUncovered("Parlour");
  robot.Back();
  robot.UntilUncovered("Porch");

  const auto way_back = robot.Find<SceneManagement::SwitchBackToScene>();
  // Disabling the component must take the key away from it, and enabling it must give the key
  // back.
  way_back->SetEnabled(false);
  robot.Back();
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  way_back->SetEnabled(true);
  robot.Back();
  robot.UntilUncovered("MainMenu");
}

TEST_F(SceneChange, InPlaceTheNewLayoutsSoundIsHeard) {
  Start("Porch");
  const engine::StartedClips clips;
  // No scene is loaded: the callback builds the new object in the middle of the transition, and
  // Porch remains the current scene.
  SceneLoader::SimulateTransition([] { engine::Object::Create("Bell")->Add<Doorbell>(); }, false);
  robot.UntilUncovered("Porch");
  EXPECT_EQ(clips.Count("victory"), 1);
}

TEST_F(SceneChange, PauseHoldsRealTimeTweensAndResumingPlaysAllThatWerePaused) {
  Start("Porch");
  int calls = 0;
  engine::tween::AfterRealTime(0.5f, {&owner, [&] { ++calls; }});
  // Paused by hand before the general pause. Resuming starts it too, which is why 2 calls are
  // expected and not 1.
  engine::tween::AfterGameTime(0.5f, {&owner, [&] { ++calls; }}).Pause();
  PauseManager::SetPause(true);
  app.Wait(1);
  EXPECT_EQ(calls, 0);
  PauseManager::SetPause(false);
  app.Wait(1);
  EXPECT_EQ(calls, 2);
}

// Pins the numeric values of some scenes, so that an entry inserted among them in Scenes, which
// would shift the later ones, is noticed.
TEST(SceneList, KeepsItsNumbers) {
  const std::pair<int, std::string> numbers[] = {{2, "RateMeScene"},    {4, "AirGarageScene"}, {21, "Office"},
                                                 {40, "CutsceneStart"}, {48, "Map"},           {52, "Workshop"}};
  for (const auto& [number, name] : numbers) EXPECT_EQ(engine::NameOf(static_cast<Scenes>(number)), name);
}

}  // namespace scene_loader_test
