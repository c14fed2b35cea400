/*
 * Repairs one car in the workshop for each kind of fault. RepairTheCar opens the hood, asks the
 * scene which part is broken and takes one of three ways: the gear puzzle, the pipe puzzle, or a
 * swap by hand with water and oil. All three end with the garage in view again, and PlayVisits
 * checks the progress.
 */
#include "tests/play/roads/carservice/workshop.h"

#include <algorithm>

#include "game/carservice/workshop/bay/engine_parts.h"
#include "game/carservice/workshop/pipes/pipings.h"
#include "tests/play/roads/carservice/visits.h"
#include "tests/play/roads/roads.h"
#include "tests/play/roads/shell.h"

namespace play {
namespace {

/// Gears, pipes and a swap by hand.
constexpr int kKindsOfRepair = 3;

std::string BrokenPart() {
  for (const auto& part : engine::FindAll<DetailController>()) {
    if (part->Broken()) return part->DetailName();
  }
  // Some part has to be broken once the bay is open, so finding none is a failure and not an empty
  // answer.
  throw Stuck("nothing under the hood is broken");
}

void DragWithShot(Robot& robot, const Spot& from, const Spot& to, std::string_view shot) {
  robot.UntilStill(from);
  robot.Press(from);
  robot.MoveTo(to);
  robot.Shot(shot);
  robot.Release();
}

}  // namespace

void OpenTheHood(Robot& robot) {
  const auto button = robot.Find("Fix the car");
  robot.Wait(1);
  robot.Shot("smoking");
  robot.Tap(button);
  robot.Find("Engine bay");
  robot.Wait(1.6f);
  robot.Shot("bay");
}

void FitGear(Robot& robot, engine::Ref<AxisController> axis) {
  const auto& tray = robot.Find<Workshop::CogwheelManager>()->cogwheelsControllers;
  // Each axis needs a wheel of its colour in the tray, as the result of the search is used without
  // a check.
  robot.Drag(*std::ranges::find_if(tray, [&](const auto& wheel) { return wheel->color == axis->color; }), axis);
}

void SolveGears(Robot& robot) {
  const auto puzzle = robot.Find<Workshop::CogwheelManager>();
  for (const auto& axis : puzzle->axises) {
    if (axis->AxisNumber() == 3) robot.Shot("gears");
    FitGear(robot, axis);
  }
  robot.Wait(0.6f);
  robot.Shot("turning");
}

void SolvePipes(Robot& robot) {
  const auto board = robot.Find<LevelInfo>();
  robot.Wait(0.3f);
  robot.Shot("pipes");
  for (const auto& piece : board->pipingListControllers) {
    // A piece that is already right gets no tap. Any other is looked at again after each of up to
    // three taps, so four positions are tried before this gives up.
    for (int taps = 0; !piece->RightPosition(); ++taps) {
      if (taps == 3) throw Stuck("no turn of " + piece->Name() + " is right");
      robot.Tap(piece);
      // Gives the turn time to take effect before the position is read again.
      robot.Wait(0.15f);
    }
  }
  robot.Wait(0.6f);
  robot.Shot("lamp");
}

void BinBrokenPart(Robot& robot, std::string_view part) {
  robot.UntilStill("Trash can");
  robot.Drag(fmt::format("Parts/{}", part), "Trash can");
}

void FitNewPart(Robot& robot, std::string_view part) {
  DragWithShot(robot, fmt::format("Spares/{}", part), fmt::format("Glows/{}", part), "spares");
}

void PourBottle(Robot& robot, std::string_view liquid) {
  // Looked up before the bottle is picked up, so that no search happens while the finger is down.
  const auto mark = robot.Find(fmt::format("{} mark", liquid));
  DragWithShot(robot, fmt::format("{} bottle", liquid), mark, "bottle");
}

void RepairTheCar(Robot& robot) {
  robot.UntilUncovered("Workshop");
  OpenTheHood(robot);
  const std::string part = BrokenPart();
  if (part == "motor") {
    robot.Tap("Fix the motor");
    SolveGears(robot);
  } else if (part == "battery") {
    robot.Tap("Fix the wires");
    SolvePipes(robot);
  } else {
    // The old part goes into the bin before the new one is dragged to its glow, and the liquids
    // come last.
    BinBrokenPart(robot, part);
    FitNewPart(robot, part);
    PourBottle(robot, "Water");
    PourBottle(robot, "Oil");
    robot.Wait(2.2f);
    robot.Shot("pouring");
  }
  robot.Find("Garage");
  robot.Wait(0.7f);
  robot.Shot("mended");
}

// Unlike the tire service, each visit here must also move the task counter by one.
void PlayWorkshop(Robot& robot) { PlayVisits(robot, "workshop", kKindsOfRepair, true, RepairTheCar); }

}  // namespace play
