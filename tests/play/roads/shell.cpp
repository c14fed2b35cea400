#include "tests/play/roads/shell.h"

#include <fmt/format.h>

#include "engine/core/prefs.h"
#include "engine/ui/control.h"
#include "framework/scenes/service_fade.h"
#include "game/shell/level_progression.h"
#include "game/shell/scene_loader.h"

namespace play {
namespace {

using namespace engine;
using Qor::SceneLoader;
using Qor::Scenes;

constexpr float kLookAtStars = 1.3f;

bool ScreenIsClear() { return !SceneLoader::IsLoadingLevel() && !Qor::ServiceFade::IsShown(); }

/// Taps something that must start a change of scene.
void LeaveBy(Robot& robot, const Spot& spot) {
  const std::string label = spot.Label();
  robot.Tap(spot);
  if (!SceneLoader::IsLoadingLevel()) throw Stuck(fmt::format("a tap on {} leads nowhere", label));
}

}  // namespace

int LevelCounter() { return Prefs::GetInt(LevelProgression::unlockedLevelCountKey); }

void ReachMap(Robot& robot, float limit) {
  const auto is_in = [](Scenes scene) { return SceneLoader::GetCurrentScene() == scene && ScreenIsClear(); };
  robot.Until(
      "the map", [&] { return is_in(Scenes::Map) || is_in(Scenes::MainMenu) || is_in(Scenes::RateMeScene); }, limit);
  if (is_in(Scenes::MainMenu)) LeaveBy(robot, "Play");
  if (is_in(Scenes::RateMeScene)) {
    robot.UntilStill("Close");
    robot.Tap("Close");
  }
  robot.UntilUncovered("Map");
}

void EnterRoad(Robot& robot, std::string_view name) {
  ReachMap(robot);
  robot.Shot("map");
  LeaveBy(robot, std::string(name));
}

void PassNextLevel(Robot& robot, float limit) {
  const Ref<ui::Button> next = robot.Find("Next level/Next", limit)->Get<ui::Button>();
  robot.Until("the popup's button to answer", [&] { return next->IsInteractable(); });
  robot.Shot("next-level");
  robot.Tap(next);
}

void PassWonPanel(Robot& robot, float limit) {
  const Ref<Object> next = robot.Find("Won/Next", limit);
  robot.Wait(kLookAtStars);
  robot.Shot("won");
  LeaveBy(robot, next);
}

void GoHome(Robot& robot) {
  robot.UntilUncovered(SceneLoader::GetCurrentSceneName());
  LeaveBy(robot, "Home");
  ReachMap(robot);
}

}  // namespace play
