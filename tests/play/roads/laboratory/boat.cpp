/*
 * Steers the rescue boat down its course with one held finger, choosing a new lane at each glance.
 * The lane is that of the nearest swimmer still ahead, and its x is turned into the point on the
 * screen where the finger goes. The road around it plays the cutscenes and the won panel.
 */
#include "tests/play/roads/laboratory/boat.h"

#include "engine/core/screen.h"
#include "game/laboratory/boat/rescue_boat_3d_controller.h"
#include "game/laboratory/boat/rescue_boat_3d_objects.h"
#include "tests/play/roads/laboratory/story.h"
#include "tests/play/roads/roads.h"
#include "tests/play/roads/shell.h"

using namespace engine;

namespace play {
namespace {

constexpr float kScreenSharePerUnit = 0.07f;
constexpr float kGlance = 0.1f;  // seconds
constexpr int kMostGlances = 900;
constexpr int kGlancesBetweenShots = 120;
constexpr float kAlongside = 2.5f;  // a swimmer nearer than this is aboard or missed

/// The middle lane when nobody is in sight.
float LaneOfNextSwimmer(float boat_z) {
  // The largest z loses to any swimmer, and the x of 0 is the answer when none is found.
  Vec3 next{0, 0, std::numeric_limits<float>::max()};
  for (const auto& swimmer : FindActive("Course")->GetAllInChildren<Deepmora::RescueBoat3DCharacter>()) {
    const Vec3 place = swimmer->GetObject().Position();
    // With the boat at z 10 and swimmers at 12, 15 and 20, the one at 12 is too close to steer for
    // and the one at 15 is chosen.
    if (place.z > boat_z + kAlongside && place.z < next.z) next = place;
  }
  return next.x;
}

}  // namespace

// An x of 2 gives 0.5 + 0.14, or 64 percent of the screen's width, at a fixed height.
Vec2 HelmFor(float x) { return Vec2(screen::Size()) * Vec2(0.5f + kScreenSharePerUnit * x, 0.4f); }

void SailRescueCourse(Robot& robot) {
  const Ref<Object> boat = robot.Find("Boat");
  robot.Press(HelmFor(0));
  for (int glance = 1; boat->Position().z < Deepmora::RescueBoat3DController::WIN_DISTANCE; ++glance) {
    // 900 glances of 0.1 seconds allow about 90 seconds of sailing.
    if (glance > kMostGlances) throw Stuck("the boat does not reach the end of the course");
    robot.MoveTo(HelmFor(LaneOfNextSwimmer(boat->Position().z)), kGlance);
    if (glance % kGlancesBetweenShots == 0) robot.Shot("boat");
  }
  robot.Release();
}

void PlayLabBoat(Robot& robot) {
  EnterLaboratory(robot, "CutsceneRescueBoatStart");
  WatchCutscene(robot, "CutsceneRescueBoatStart");
  robot.UntilUncovered("MiniGameRescueBoat");
  SailRescueCourse(robot);
  // The course can be finished without picking anybody up, so its end alone proves too little.
  if (!FindActive("Seats/First")) throw Stuck("nobody has been rescued");
  PassWonPanel(robot);
  WatchCutscene(robot, "CutsceneRescueBoatEnd");
}

}  // namespace play
