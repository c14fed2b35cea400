/*
 * Plays the operation and the laser road, each framed by cutscenes and closed by the won panel. In
 * the operating room, the organ with an enabled collider is tapped, and the number of its hole
 * decides which patch is dragged there. At the laser, the robot aims again and again at the
 * nearest microbe until `LaserAttak` reports a win.
 */
#include "tests/play/roads/laboratory/surgery.h"

#include "game/laboratory/laser/laser_attak.h"
#include "game/laboratory/laser/microbe_from_big_microscope.h"
#include "tests/play/roads/laboratory/story.h"
#include "tests/play/roads/roads.h"
#include "tests/play/roads/shell.h"

namespace play {

using namespace engine;
using namespace Deepmora;

namespace {

constexpr int kOrgansToPatch = 3;
constexpr float kSecondsToAim = 0.5f;
// At half a second of waiting per aim, 240 aims give the game at least 120 seconds before the
// robot is stuck.
constexpr int kMostAims = 240;
constexpr int kAimOfTheShot = 30;
/// From the organ. A microbe this near is on the narrowest screen, and clear of the home button.
constexpr float kRange = 4.4f;

// An enabled collider is the sign that an organ can be tapped. The result is empty while no organ
// has one.
Ref<InternalOrgan> BlinkingOrgan() {
  for (const Ref<InternalOrgan>& organ : FindAll<InternalOrgan>()) {
    if (organ->Get<Collider>()->IsEnabled()) return organ;
  }
  return {};
}

// `least` starts at the range and shrinks with each find: after a microbe at 3.0, one at 3.5 is
// passed over. Microbes that are not on their way or are off the screen do not count, and the
// result may be empty.
Ref<Object> NearestMicrobe() {
  Ref<Object> nearest;
  float least = kRange;
  for (const auto& microbe : FindAll<MicrobeFromBigMicroscope>()) {
    Object& object = microbe->GetObject();
    const float distance = glm::distance(object.XY(), LaserAttak::Instance->GetPositionSelectOrgan());
    if (!microbe->IsOnItsWay() || distance > least || !Spot(InWorld{object.XY()}).IsOnScreen()) continue;
    nearest = &object;
    least = distance;
  }
  return nearest;
}

}  // namespace

Ref<HoleOfOrgane> ZoomInOnTheHole(Robot& robot) {
  robot.Until("an organ to blink", [] { return bool{BlinkingOrgan()}; });
  const Ref<InternalOrgan> organ = BlinkingOrgan();
  robot.Wait(0.6f);
  robot.Shot("sore-organ");
  robot.Tap(organ);
  // The patch is looked up before the waiting starts, so patch 0 must exist as soon as the tap
  // ends, or the lookup throws `Stuck`.
  robot.UntilStill(PatchOnThePanel(0));
  return organ->GetObject().GetInChildren<HoleOfOrgane>();
}

Spot PatchOnThePanel(int number) {
  for (const Ref<ButtonOfPanel>& button : FindAll<ButtonOfPanel>()) {
    if (button->Number() == number) return button;
  }
  throw Stuck(fmt::format("the panel has no patch {}", number));
}

void PatchOneOrgan(Robot& robot) {
  const Ref<HoleOfOrgane> hole = ZoomInOnTheHole(robot);
  robot.Shot("patches");
  robot.Drag(PatchOnThePanel(hole->Number()), hole);
  robot.Wait(0.2f);
  robot.Shot("patched");
}

void ZapMicrobes(Robot& robot) {
  for (int aim = 0; !LaserAttak::Instance->GetIsWin(); ++aim) {
    if (aim == kMostAims) throw Stuck("the microbes keep getting through");
    // With no microbe in range, the aim passes without a tap but still counts towards the limit.
    if (const Ref<Object> microbe = NearestMicrobe()) robot.Tap(InWorld{microbe->XY()});
    robot.Wait(kSecondsToAim / 2);
    // Takes four pictures, at aims 30 to 33, each halfway through the wait after the tap.
    if (aim >= kAimOfTheShot && aim < kAimOfTheShot + 4) robot.Shot("laser");
    robot.Wait(kSecondsToAim / 2);
  }
}

void PlayLabOperation(Robot& robot) {
  EnterLaboratory(robot, "CutsceneBioStart");
  WatchCutscene(robot, "CutsceneBioStart");
  robot.UntilUncovered("OperatingScanner");
  robot.Shot("sick-bay");
  robot.Tap("Patient");
  robot.UntilUncovered("OperatingRoom");
  for (int organ = 0; organ < kOrgansToPatch; ++organ) PatchOneOrgan(robot);
  PassWonPanel(robot);
  WatchCutscene(robot, "CutsceneBioEnd");
}

void PlayLabLaser(Robot& robot) {
  EnterLaboratory(robot, "CutsceneKillThemAllStart");
  WatchCutscene(robot, "CutsceneKillThemAllStart");
  robot.UntilUncovered("OperatingScannerAndLaser");
  ZapMicrobes(robot);
  PassWonPanel(robot);
  WatchCutscene(robot, "CutsceneKillThemAllEnd");
}

}  // namespace play
