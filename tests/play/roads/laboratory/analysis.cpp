/*
 * Plays the laboratory's way from a photo of the microbe through the mixing of a medicine to the
 * cure. Moves that have to be repeated, such as dragging the lens, shaking the flask or following
 * the microbe, go through one helper that looks at the goal before each move and gives up after a
 * fixed time. Progress is mostly read from how full an image on the screen is. Two roads share all
 * of this and differ in their opening cutscene.
 */
#include "tests/play/roads/laboratory/analysis.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "game/laboratory/analysis/laboratory_table_controller.h"
#include "tests/play/roads/laboratory/story.h"
#include "tests/play/roads/roads.h"
#include "tests/play/roads/shell.h"

namespace play {

using namespace engine;
using Deepmora::TestTube;

namespace {

constexpr float kStrokeSeconds = 0.15f;
constexpr float kLongestStroke = 0.8f;  // world units
constexpr float kChaseSeconds = 40;

/// Calls `step` again and again; each call must let time pass.
void Repeat(Robot& robot, std::string_view what, const Robot::Condition& done, const std::function<void()>& step) {
  // All the steps run inside a single look at the condition, and the deadline is set before the
  // first. Until gets no time of its own and only passes on the verdict, with `what` as its
  // wording. If the goal is already met, no step is made.
  const auto after_a_step = [&, deadline = clock::RealTime() + kChaseSeconds] {
    while (!done() && clock::RealTime() < deadline) step();
    return done();
  };
  robot.Until(what, after_a_step, 0);
}

void PlayAnalysis(Robot& robot, std::string_view opening) {
  EnterLaboratory(robot, opening);
  WatchCutscene(robot, opening);
  WatchCutscene(robot, "TableWithMicroscope");
  PhotographMicrobe(robot);
  robot.Wait(1.5f);
  robot.Shot("Microscope photo");
  MixMedicine(robot);
  robot.Wait(1);
  robot.Shot("Mixing table won");
  DripMedicine(robot);
  PassWonPanel(robot);
}

}  // namespace

void PhotographMicrobe(Robot& robot) {
  robot.UntilUncovered("Microscope");
  robot.Wait(1.7f);
  robot.Shot("Microscope");

  const Ref<Object> lens = robot.Find("Lens");
  const Ref<Object> microbe = robot.Find("Wanted microbe");
  const auto ring = robot.Find("Capture ring")->Get<ui::Image>();
  const auto nudge = [&] {
    // A stroke is the way from lens to microbe, cut to 0.8 units: 3 units to the right give a
    // stroke of 0.8, and 0.5 gives 0.5. It is measured again for each stroke, so it keeps up with
    // a microbe that moves.
    const Vec2 way = MoveTowards(Vec2{}, microbe->XY() - lens->XY(), kLongestStroke);
    robot.Drag(InWorld{{0, 0}}, InWorld{way}, kStrokeSeconds);
  };
  // Stopping at 0.6 is for the picture; the same strokes then go on until the flash.
  Repeat(
      robot, "half a ring", [&] { return ring->FillAmount() > 0.6f; }, nudge);
  robot.Shot("Microscope capture");
  Repeat(
      robot, "the flash", [] { return bool{FindActive("Flash")}; }, nudge);
}

std::vector<Ref<TestTube>> TubesByRecipe(Robot& robot) {
  const Color first = robot.Find("Recipe/First")->Get<Sprite>()->color;
  const Color second = robot.Find("Recipe/Second")->Get<Sprite>()->color;
  auto tubes = robot.Find("Rack")->GetAllInChildren<TestTube>();
  // With a recipe of red and blue, a rack of blue, green, red comes out as red, blue, green. The
  // stable sort keeps the rack's order among tubes of equal rank.
  std::ranges::stable_sort(tubes, {}, [&](const Ref<TestTube>& tube) {
    const Color color = tube->GetImage()->color;
    return color == first ? 0 : color == second ? 1 : 2;
  });
  return tubes;
}

void TapWhenReady(Robot& robot, const Spot& spot) {
  robot.Until("the pipette", [] { return Deepmora::LaboratoryTableController::Instance->Ready(); });
  robot.Tap(spot);
}

void MixMedicine(Robot& robot) {
  robot.UntilUncovered("TableWithTestTubes");
  robot.Shot("Mixing table");
  const auto tubes = TubesByRecipe(robot);
  // Tube 2 is the first one past the recipe's pair, and so the mistake. The rack needs at least
  // three tubes, or at() throws.
  for (const int tube : {0, 2, 1}) TapWhenReady(robot, tubes.at(tube));
  robot.Wait(0.4f);
  robot.Shot("Mixing table splash");
  TapWhenReady(robot, tubes.at(0));
  robot.Wait(1.4f);
  robot.Shot("Mixing table draw");

  const auto gauge = robot.Find("Gauge")->Get<ui::Image>();
  const auto shake = [&] {
    robot.Tap("Flask");
    robot.Wait(0.2f);
  };
  Repeat(
      robot, "half a gauge", [&] { return gauge->FillAmount() > 0.4f; }, shake);
  robot.Shot("Mixing table shake");
  // The gauge goes away when the medicine is done, so its absence is the goal here and not a fill
  // of 1.
  Repeat(
      robot, "the medicine", [] { return !FindActive("Gauge"); }, shake);
}

void DripMedicine(Robot& robot) {
  robot.UntilUncovered("OpenMicroscope");
  robot.Shot("Open microscope");
  const Ref<Object> microbe = robot.Find("Wanted microbe");
  const auto liquid = robot.Find("Glass/Liquid")->Get<ui::Image>();
  const auto follow = [&] { robot.MoveTo(microbe, kStrokeSeconds); };

  // The finger stays down through both of the repeats below, which only move it, and is lifted
  // once the germ is gone.
  robot.Press(InWorld{{0, 0}});
  Repeat(
      robot, "the second drop", [&] { return liquid->FillAmount() < 0.345f; }, follow);
  robot.Shot("Open microscope drop");
  Repeat(
      robot, "the cure", [] { return !FindActive("Wanted microbe/Germ"); }, follow);
  robot.Release();
}

void PlayLabMedicine(Robot& robot) { PlayAnalysis(robot, "CutsceneMedicineStart"); }

void PlayLabMedicineReef(Robot& robot) { PlayAnalysis(robot, "CutsceneMedicineReefStart"); }

}  // namespace play
