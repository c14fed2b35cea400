/*
 * Sits through the laboratory's cutscenes: the entry step runs the same watching step twice when
 * the welcome comes up.
 */
#include "tests/play/roads/laboratory/story.h"

namespace play {
namespace {

constexpr float kSecondsToTheShot = 4;

bool IsIn(std::string_view scene) { return engine::scenes::Active().Name() == scene; }

}  // namespace

void EnterLaboratory(Robot& robot, std::string_view first_scene) {
  // A returning player skips the welcome, so either scene may come first.
  robot.Until("the laboratory", [&] { return IsIn("CutsceneStart") || IsIn(first_scene); });
  if (IsIn("CutsceneStart")) {
    WatchCutscene(robot, "CutsceneStart");
    WatchCutscene(robot, "CutsceneCabin");
  }
  robot.UntilUncovered(first_scene);
}

void WatchCutscene(Robot& robot, std::string_view scene) {
  const auto is_over = [&] { return !IsIn(scene); };
  robot.UntilUncovered(scene);
  // A cutscene that ends within four seconds leaves no picture.
  if (!robot.Within(kSecondsToTheShot, is_over)) robot.Shot(scene);
  robot.Until("the end of the cutscene", is_over);
}

}  // namespace play
