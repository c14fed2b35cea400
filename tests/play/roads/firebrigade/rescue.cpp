#include "tests/play/roads/firebrigade/rescue.h"

#include "engine/core/clock.h"
#include "game/firebrigade/fire/fire_location.h"
#include "game/firebrigade/road/road_segment.h"
#include "tests/play/roads/firebrigade/station.h"
#include "tests/play/roads/roads.h"

namespace play {

using namespace engine;

namespace {

constexpr float kLongestDrive = 600;  // seconds
constexpr float kHalfALane = 0.4f;

Ref<Object> NearestAhead(std::string_view name, float from_x) {
  Ref<Object> nearest;
  for (const Ref<Obstacle>& obstacle : FindAll<Obstacle>()) {
    const float x = obstacle->GetObject().Position().x;
    if (obstacle->Name() != name || x < from_x) continue;
    if (!nearest || x < nearest->Position().x) nearest = &obstacle->GetObject();
  }
  return nearest;
}

Ref<Window> FirstWindowWith(bool (Window::*has)() const) {
  for (const Ref<Window>& window : FindAll<Window>()) {
    if (((*window).*has)()) return window;
  }
  return {};
}

}  // namespace

void UntilLayoutShows(Robot& robot, GameManager::Scenes layout) {
  robot.Until(NameOf(layout), [&] {
    return !robot.CloseAnyAd() && GameManager::Instance && GameManager::Instance->gSceneName == layout;
  });
  robot.UntilUncovered("game");
}

void SteerTowards(Robot& robot, std::string_view thing) {
  const Vec2 truck = robot.Find("Look ahead")->XY();
  const Ref<Object> goal = NearestAhead(thing, truck.x);
  const float gap = goal ? goal->Position().y - truck.y : 0;
  const Spot button = gap > 0 ? "Controls/Up" : "Controls/Down";
  // The camera may close in on a puncture at any moment, and take the buttons out of reach.
  if (std::abs(gap) < kHalfALane || !button.IsOnScreen() || Camera::Main()->size < 4) return robot.Frames();
  robot.Tap(button);
  robot.Wait(0.2f);
}

void FillTheTank(Robot& robot) {
  const float deadline = clock::RealTime() + kLongestDrive;
  bool shot = false;
  while (!FindActive("To the fire")) {
    if (clock::RealTime() > deadline) throw Stuck("the tank never filled");
    if (const Ref<Object> pump = FindActive("Pump")) {
      if (!std::exchange(shot, true)) robot.Shot("pump");
      robot.Tap(pump);
      robot.Wait(0.3f);
    } else {
      SteerTowards(robot, "Bucket");
    }
  }
}

void RescueTheAnimals(Robot& robot) {
  while (const Ref<Window> window = FirstWindowWith(&Window::Personage_t)) {
    robot.Until("the truck to be free", [] { return !FireLocation::Instance->CarIsOccupied(); });
    robot.Tap(window);
    robot.Until("the ladder", [&] { return window->PersonageAnimation().CurrentClip() == "Les"; });
    robot.Wait(0.4f);
    robot.Shot("ladder");
  }
}

void PutOutTheFires(Robot& robot) {
  robot.UntilStill(robot.Find<Hose>());
  robot.Shot("hose-ready");
  while (const Ref<Window> window = FirstWindowWith(&Window::Fire_t)) {
    robot.Press(InWorld{window->GetObject().XY()});
    robot.Wait(1.2f);
    robot.Shot("hose");
    robot.Until("the fire to go out", [&] { return !window->Fire_t(); });
    robot.Release();
  }
}

int AwaitMedals(Robot& robot) {
  robot.Until("the end of the fire", [] { return FireLocation::Instance->End(); });
  robot.Wait(3);
  const Ref<Object> table = robot.Find("Finish table");
  return static_cast<int>(std::ranges::count_if(table->Children(), [](const Ref<Object>& place) {
    const Ref<Object> medal = place->Find("Medal");
    return medal && medal->LocalScale().x == 1;
  }));
}

void PlayFireBrigade(Robot& robot) {
  PassStation(robot);

  UntilLayoutShows(robot, GameManager::Scenes::Road);
  robot.Wait(8.5f);  // the first things come into view
  robot.Shot("road");
  FillTheTank(robot);
  robot.Shot("tank-full");
  robot.Tap("To the fire");

  UntilLayoutShows(robot, GameManager::Scenes::Fire);
  robot.Wait(2);
  robot.Shot("fire");
  RescueTheAnimals(robot);
  PutOutTheFires(robot);
  if (AwaitMedals(robot) != 3) throw Stuck("a perfect rescue won fewer than three medals");
  robot.Shot("medals");
  robot.Tap("To the map");
}

}  // namespace play
