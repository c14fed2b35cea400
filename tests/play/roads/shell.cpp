/*
 * Moves the robot through the menu, the map and the popups between games. Steps that must change
 * the scene go through `LeaveBy`, which checks that loading has begun, and most routes end in
 * `ReachMap`, which waits until the map is uncovered. `FindWayToMap` assumes nothing about where
 * it starts and tries known buttons, then the back key, until the menu or the map is clear.
 */
#include "tests/play/roads/shell.h"

#include <fmt/ranges.h>

#include "engine/audio/speaker.h"
#include "engine/core/prefs.h"
#include "engine/input/picking.h"
#include "engine/ui/control.h"
#include "framework/scenes/service_fade.h"
#include "game/shell/level_progression.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"

namespace play {
namespace {

using namespace engine;
using Qor::SceneLoader;
using Qor::Scenes;

constexpr float kLookAtStars = 1.3f;

bool ScreenIsClear() { return !SceneLoader::IsLoadingLevel() && !Qor::ServiceFade::IsShown(); }

/// Taps something that must start a change of scene.
void LeaveBy(Robot& robot, const Spot& spot) {
  // Read before the tap, because the object may be gone by the time the message needs its name.
  const std::string label = spot.Label();
  robot.Tap(spot);
  if (!SceneLoader::IsLoadingLevel()) throw Stuck(fmt::format("a tap on {} leads nowhere", label));
}

// Tests the middle pixel alone, so a button covered there does not count, even if its edge could
// be touched. The check for being on the screen must come first, since `Middle` throws for a spot
// that is not.
bool TakesATap(std::string_view path) {
  const Ref<Object> object = FindActive(path);
  if (!object || !Spot(object).IsOnScreen()) return false;
  const std::optional<Hit> hit = picking::At(Spot(object).Middle());
  return hit && hit->object && hit->object->IsWithin(*object);
}

}  // namespace

int LevelCounter() { return Prefs::GetInt(LevelProgression::unlockedLevelCountKey); }

void ReachMap(Robot& robot, float limit) {
  const auto is_in = [](Scenes scene) { return SceneLoader::GetCurrentScene() == scene && ScreenIsClear(); };
  robot.Until(
      "the map", [&] { return is_in(Scenes::Map) || is_in(Scenes::MainMenu) || is_in(Scenes::RateMeScene); }, limit);
  // The tap starts a load, so the next check fails while the screen is not clear, and the last
  // wait sees the map arrive.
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
  // A `Spot` can be made from a string but not from a string_view, so the name is copied.
  LeaveBy(robot, std::string(name));
}

void PassNextLevel(Robot& robot, float limit) {
  const Ref<ui::Button> next = robot.Find("Next level/Next", limit)->Get<ui::Button>();
  // The button can be active before it is interactable, and a tap in between would be lost.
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
  // Waiting for the current scene to be uncovered also closes any full-screen ad that would lie
  // over the home button.
  robot.UntilUncovered(SceneLoader::GetCurrentSceneName());
  LeaveBy(robot, "Home");
  ReachMap(robot);
}

void FindWayToMap(Robot& robot) {
  // Also out of what may cover the menu or the map: its settings, and its question whether to quit.
  constexpr const char* kWaysOut[] = {"Ad Close", "Review Close", "Next level/Next", "Won/Next",
                                      "Leave",    "Home",         "Close",           "Cancel"};
  constexpr int kTries = 60;
  // Being in the right scene is not enough: an ad, or a close or cancel button that takes a tap,
  // means that something still covers it.
  const auto is_out = [] {
    const Scenes scene = SceneLoader::GetCurrentScene();
    return (scene == Scenes::Map || scene == Scenes::MainMenu) && ScreenIsClear() && !FindActive("Ad Close") &&
           !TakesATap("Close") && !TakesATap("Cancel");
  };
  for (int tries = 0; !is_out(); ++tries) {
    // Sixty rounds of 1.5 seconds make at least 90 seconds before the robot gives up.
    if (tries == kTries) throw Stuck(fmt::format("no way leads out of {}", SceneLoader::GetCurrentSceneName()));
    // The order of the list is the priority: when an ad's button and the home button both take a
    // tap, the ad goes first. While a scene loads or fades and no button answers, the round just
    // waits, as the back key is pressed on a clear screen alone.
    if (const auto way = std::ranges::find_if(kWaysOut, TakesATap); way != std::end(kWaysOut)) {
      robot.Tap(*way);
    } else if (ScreenIsClear()) {
      robot.Back();
    }
    robot.Wait(1.5f);
  }
  ReachMap(robot);
}

void CheckMapIsCalm(Robot& robot) {
  if (clock::Scale() != 1) throw Stuck("game time does not run as it should on the map");
  robot.Wait(1);
  std::vector<std::string> loops;
  for (const Ref<Speaker>& speaker : FindAll<Speaker>()) {
    if (speaker->IsPlaying() && speaker->loop) loops.push_back(speaker->GetClip().Name());
  }
  // One loop is allowed, for the map's music. A second one playing at the same time is reported by
  // the names of the clips.
  if (loops.size() > 1) throw Stuck(fmt::format("more than the music loops on the map: {}", fmt::join(loops, ", ")));
}

}  // namespace play
