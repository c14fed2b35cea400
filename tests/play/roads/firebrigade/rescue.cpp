/*
 * Plays the fire brigade from the station to the medals. On the road it steers into buckets and
 * mends punctures until the tank is full; at the fire it taps each animal down before it turns the
 * hose on the flames. The windows of the burning houses hold the state that the steps go by:
 * whether an animal or a fire is still there. The skins gathered in the rescue are kept to check
 * the finish table at the end.
 */
#include "tests/play/roads/firebrigade/rescue.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "game/firebrigade/fire/fire_location.h"
#include "game/firebrigade/road/road_segment.h"
#include "tests/play/roads/firebrigade/station.h"
#include "tests/play/roads/roads.h"

namespace play {

using namespace engine;

namespace {

constexpr float kLongestDrive = 600;  // seconds
constexpr float kHalfALane = 0.4f;
constexpr float kNearlyOut = 0.92f;    // of the progress ring
constexpr float kPlainlyShown = 0.4f;  // of a fire's height before the water came
constexpr float kFlamesSettle = 1.5f;  // seconds in which those already thrown die away

Ref<Object> NearestAhead(std::string_view name, float from_x) {
  Ref<Object> nearest;
  for (const Ref<Obstacle>& obstacle : FindAll<Obstacle>()) {
    const float x = obstacle->GetObject().Position().x;
    // Things behind `from_x` are passed over: from 10, with buckets at 8, 14 and 12, the answer is
    // the one at 12. With none ahead it is empty.
    if (obstacle->Name() != name || x < from_x) continue;
    if (!nearest || x < nearest->Position().x) nearest = &obstacle->GetObject();
  }
  return nearest;
}

Ref<Window> FirstWindowWith(bool (Window::*has)() const) {
  for (const Ref<Window>& window : FindAll<Window>()) {
    // The caller chooses the question, animal or fire, by passing the member function to ask.
    if (((*window).*has)()) return window;
  }
  return {};
}

/// Its glow grows with its flames, and flickers less.
float FlameHeight(const Window& window) {
  return window.GetObject().Find("Fire/Glow")->Get<Particles>()->Bounds().Size().y;
}

}  // namespace

void UntilLayoutShows(Robot& robot, GameManager::Scenes layout) {
  robot.Until(NameOf(layout), [&] {
    // A frame in which an advert was closed does not count. The instance is tested before it is
    // used, as there may be none while the layout changes.
    return !robot.CloseAnyAd() && GameManager::Instance && GameManager::Instance->gSceneName == layout;
  });
  robot.UntilUncovered("game");
}

void SteerTowards(Robot& robot, std::string_view thing) {
  const Vec2 truck = robot.Find("Look ahead")->XY();
  const Ref<Object> goal = NearestAhead(thing, truck.x);
  // Without a goal the gap is 0, which falls under the limit below and costs just a frame. A gap
  // of 0.3 is also left alone, while -1.2 taps Down once.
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
    // Measured in real time and checked on each round, so a truck that keeps missing the buckets
    // cannot drive on for good.
    if (clock::RealTime() > deadline) throw Stuck("the tank never filled");
    if (const Ref<Object> pump = FindActive("Pump")) {
      // The exchange answers false only the first time, so there is one shot however many taps the
      // pumps need.
      if (!std::exchange(shot, true)) robot.Shot("pump");
      robot.Tap(pump);
      robot.Wait(0.3f);
    } else {
      SteerTowards(robot, "Bucket");
    }
  }
}

std::vector<std::string> RescueTheAnimals(Robot& robot) {
  std::vector<std::string> rescued;
  while (const Ref<Window> window = FirstWindowWith(&Window::Personage_t)) {
    // The truck serves one animal at a time, so a tap made while it is occupied would come too
    // early.
    robot.Until("the truck to be free", [] { return !(*FireLocation::Instance)->CarIsOccupied(); });
    // Read before the tap, while the animal is still at its window.
    rescued.push_back(window->PersonageAnimation().Skin());
    robot.Tap(window);
    robot.Until("the ladder", [&] { return window->PersonageAnimation().CurrentClip() == "Les"; });
    robot.Wait(0.4f);
    robot.Shot("ladder");
  }
  return rescued;
}

void PutOutTheFires(Robot& robot) {
  robot.UntilStill(robot.Find<Hose>());
  robot.Shot("hose-ready");

  // A child may stop each fire's water a moment too soon: what is left to spray must still be plain to see.
  std::vector<std::pair<Ref<Window>, float>> fires;
  for (const Ref<Window>& window : FindAll<Window>()) {
    // Heights are taken for all fires before any water flows, since they are what the flames are
    // compared with later.
    if (window->Fire_t()) fires.emplace_back(window, FlameHeight(*window));
  }
  const Ref<ui::Image> ring = robot.Find("Progress/Fill")->Get<ui::Image>();
  for (const auto& [window, height] : fires) {
    robot.Press(InWorld{window->GetObject().XY()});
    // The ring may still show the last fire's 0.92 or more, and the next wait would then pass at
    // once. Falling below 0.46 proves that it has started again.
    robot.Until("the ring to begin for this fire", [&] { return ring->FillAmount() < kNearlyOut / 2; });
    robot.Until("the fire to be nearly out", [&] { return ring->FillAmount() >= kNearlyOut; });
    robot.Release();
    // Water has stopped just short of the end, so the fire must still count at this point.
    if (!window->Fire_t()) throw Stuck("a fire went out before the ring was full");
  }
  robot.Wait(kFlamesSettle);
  robot.Shot("nearly-out");
  for (const auto& [window, height] : fires) {
    // A fire that was 5 high must still reach 2 here, or the player would have nothing to aim at.
    if (FlameHeight(*window) < kPlainlyShown * height) {
      const Object& place = window->GetObject();
      throw Stuck(fmt::format("the fire in {} of {} still counts but can hardly be seen", place.Name(),
                              place.Parent()->Name()));
    }
  }

  // The second round finishes what the first left burning. Each fire is held until its window
  // stops reporting one, so the search moves on to the next.
  while (const Ref<Window> window = FirstWindowWith(&Window::Fire_t)) {
    robot.Press(InWorld{window->GetObject().XY()});
    robot.Wait(0.2f);
    robot.Shot("hose");
    robot.Until("the fire to go out", [&] { return !window->Fire_t(); });
    robot.Release();
  }
}

int AwaitMedals(Robot& robot) {
  robot.Until("the end of the fire", [] { return (*FireLocation::Instance)->End(); });
  robot.Wait(3);
  const Ref<Object> table = robot.Find("Finish table");
  // A place counts only if it has a medal at exactly full scale, so one still growing is left out.
  // The wait above gives them time to get there.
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
  const std::vector<std::string> rescued = RescueTheAnimals(robot);
  PutOutTheFires(robot);
  if (AwaitMedals(robot) != 3) throw Stuck("a perfect rescue won fewer than three medals");
  const std::string shown = robot.Find("Finish table/Animal icon")->Get<Rig>()->Skin();
  // The table may show any of the animals saved, so it is enough that its skin is among those
  // noted during the rescue.
  if (std::ranges::count(rescued, shown) == 0) {
    throw Stuck(fmt::format("the finish table shows {} after {} were saved", shown, fmt::join(rescued, ", ")));
  }
  robot.Shot("medals");
  robot.Tap("To the map");
}

}  // namespace play
