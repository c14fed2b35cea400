/*
 * Plays the car wash from foam to fan by waiting for each stage of the controller and then making
 * the finger movement it asks for. The steps must run in the game's order, because each waits for
 * one exact stage. SprayFoam hands over with the finger down, so its caller has to release it.
 */
#include "tests/play/roads/carservice/car_wash.h"

#include "tests/play/roads/roads.h"

namespace play {
namespace {

using Stages = CarWashScene::CarWashController::Stages;

/// Where foam is to land, from the point on the ground below the car's middle.
constexpr engine::Vec2 kFoamSpots[] = {{3.3f, 1.3f},  {3, 2.5f},     {2.3f, 3.6f},  {1.3f, 4.5f},  {1.8f, 2.4f},
                                       {2, 1.2f},     {0.7f, 1.1f},  {0.5f, 2.1f},  {-0.1f, 4.7f}, {-1.5f, 3.5f},
                                       {-0.7f, 2.1f}, {-0.6f, 1.1f}, {-1.9f, 2.3f}, {-1.9f, 1.1f}, {-3.1f, 1.5f}};

void PushAlongTheCar(Robot& robot, Stages stage, const char* tool) {
  UntilWashStage(robot, stage);
  robot.Wait(0.6f);
  robot.Press(tool);
  robot.MoveTo(InWorld{{0.5f, -1.5f}}, 1.5f);
  robot.Shot(tool);
  robot.MoveTo(InWorld{{5.5f, -1.5f}}, 1);
  robot.Release();
}

}  // namespace

void UntilWashStage(Robot& robot, Stages stage) {
  const auto wash = robot.Find<CarWashScene::CarWashController>();
  // Waits for equality, so a call made after the game has passed the stage cannot succeed.
  robot.Until("the stage " + engine::NameOf(stage), [&] { return wash->Stage() == stage; });
}

void SprayFoam(Robot& robot) {
  UntilWashStage(robot, Stages::Foam);
  const auto hose = robot.Find<CarWashScene::Hose>();
  const auto car = robot.Find<CarWashScene::Car>();
  robot.Wait(0.6f);
  robot.Shot("muddy");
  robot.Press(hose);
  for (const engine::Vec2& spot : kFoamSpots) {
    // Counted before the move, so that a bubble that lands on the way also satisfies the wait
    // below.
    const std::size_t bubbles = car->foamBubbles.size();
    // The foam lands away from the finger by the hose's offset, so that is taken off: with the car
    // at (1, 0), the spot (3, 2.5) and an offset of (0.5, 1), the finger goes to (3.5, 1.5).
    robot.MoveTo(InWorld{car->GetObject().XY() + spot - engine::Vec2(hose->washPositionOffset)}, 0.25f);
    if (bubbles == 9) robot.Shot("foam");
    robot.Until("a bubble", [&] { return car->foamBubbles.size() > bubbles; });
  }
}

void PushBrush(Robot& robot) { PushAlongTheCar(robot, Stages::WashCloth, "Brush"); }
void PushSqueegee(Robot& robot) { PushAlongTheCar(robot, Stages::Cleaner, "Squeegee"); }

void PlayCarWash(Robot& robot) {
  robot.UntilUncovered("CarWash");
  SprayFoam(robot);
  robot.Release();
  PushBrush(robot);
  PushSqueegee(robot);
  UntilWashStage(robot, Stages::Fan);
  robot.Wait(1);
  robot.Shot("fan");
  robot.Tap("Fan");
  robot.Wait(1.2f);
  robot.Shot("clean");
}

}  // namespace play
