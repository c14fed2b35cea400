/*
 * Gets the crew out of the station: picks the fire on the map, dresses Nubba and waits for the
 * garage. Each step waits for a sign from the game, since the things it needs can exist before
 * they take touches.
 */
#include "tests/play/roads/firebrigade/station.h"

#include "game/firebrigade/dressup/dress_up_controller.h"

namespace play {
namespace {

void DressNubba(Robot& robot) {
  AwaitKit(robot);
  robot.Drag("Trousers", "Drop zone");
  robot.Tap("Boots");
  robot.Wait(1.3f);
  robot.Shot("dress-up");
  robot.Drag("Jacket", "Drop zone");
  robot.Tap("Helmet");
  robot.Wait(2.3f);
  robot.Shot("pole");
}

}  // namespace

engine::Ref<FirePoint> AwaitFireOnMap(Robot& robot) {
  const auto fire = robot.Find<FirePoint>();
  // The fire point can be found before the map is open; its collider is enabled only when it can
  // be tapped.
  robot.Until("the map to open", [&] { return fire->Get<engine::CircleCollider>()->IsEnabled(); });
  return fire;
}

void AwaitKit(Robot& robot) {
  const auto story = robot.Find<DressUpController>();
  robot.Until("Nubba to run in",
              [&] { return !robot.CloseAnyAd() && story->Stage() == DressUpController::Stages::stage2; });
}

void PassStation(Robot& robot) {
  robot.UntilUncovered("game");
  robot.Wait(1.5f);
  robot.Shot("garage");
  const auto fire = AwaitFireOnMap(robot);
  robot.Shot("dispatch-map");
  robot.Tap(fire);

  DressNubba(robot);

  robot.Find("Garage/Nubba");
  robot.Wait(2.5f);
  robot.Shot("turn-out");
}

}  // namespace play
