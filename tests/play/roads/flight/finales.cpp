/*
 * Plays the last scene of a flight mission and stays until the closing show has led back to the
 * map. Forest, volcano and avalanche are won by holding a finger on one target after another, the
 * flood by bringing rocks into a dam's gaps, and the landslide by tapping boulders while the jeep
 * stands still. The next target is looked up afresh after each success, because what is left has
 * changed by then. All of them end in the same wait for the show, with a picture.
 */
#include "tests/play/roads/flight/finales.h"

#include <fmt/format.h>

#include "engine/rig/rig.h"
#include "engine/scene/scenes.h"
#include "tests/play/roads/shell.h"

using namespace engine;
using namespace Skyvarro::QorStudio;

namespace play {
namespace {

bool ShowHasBegun() { return bool{FindActive("Closing show/Stage")}; }

void WatchShow(Robot& robot, std::string_view place) {
  robot.Until("the closing show", ShowHasBegun);
  robot.Wait(2.5f);
  robot.Shot(fmt::format("{}-show", place));
  ReachMap(robot);
}

// The empty answer is what ends the loop in FinishWithHose.
Ref<HoseTarget> NextHoseTarget() {
  for (const Ref<HoseTarget>& target : FindAll<HoseTarget>()) {
    if (target->IsHoseable()) return target;
  }
  return {};
}

// The first press serves the picture and is lifted after 0.4 seconds. The loop then asks for a
// target again, so it works whether or not that short press was enough for the first one.
void FinishWithHose(Robot& robot, std::string_view scene, std::string_view place) {
  robot.UntilUncovered(scene);
  robot.Press(Spot(NextHoseTarget()).Middle());
  robot.Wait(0.4f);
  robot.Shot(fmt::format("{}-finale", place));
  robot.Release();
  while (const Ref<HoseTarget> target = NextHoseTarget()) HoseDown(robot, target);
  robot.Wait(1.2f);
  robot.Shot(fmt::format("{}-saved", place));
  WatchShow(robot, place);
}

}  // namespace

void HoseDown(Robot& robot, Ref<HoseTarget> target) {
  robot.Press(Spot(target).Middle());
  robot.Until(fmt::format("{} to yield", target->Label()), [&] { return !target->IsHoseable(); });
  robot.Release();
}

// A gap counts as open while its colour is anything but white. FinishFlood waits for white after
// each rock, so a filled gap drops out of this search.
Ref<Sprite> OpenGap() {
  for (const Ref<Sprite>& gap : FindObject("Gaps")->GetAllInChildren<Sprite>()) {
    if (gap->color != kWhite) return gap;
  }
  return {};
}

Ref<Rock> RockFor(const Sprite& gap) {
  for (const Ref<Rock>& rock : FindAll<Rock>()) {
    if (rock->image->picture == gap.picture) return rock;
  }
  throw Stuck(fmt::format("no rock fits {}", gap.Label()));
}

std::vector<Ref<ExplosionRock>> BouldersInView() {
  std::vector<Ref<ExplosionRock>> boulders = FindAll<ExplosionRock>();
  std::erase_if(boulders, [](const auto& boulder) {
    return !boulder->template Get<Sprite>()->IsEnabled() || !Spot(boulder).IsOnScreen();
  });
  return boulders;
}

void FinishForest(Robot& robot) { FinishWithHose(robot, "GameForestExtinguish", "forest"); }

void FinishVolcano(Robot& robot) { FinishWithHose(robot, "GameVolcanoExtinguish", "volcano"); }

void FinishAvalanche(Robot& robot) { FinishWithHose(robot, "GameAvalancheExtinguish", "avalanche"); }

void FinishFlood(Robot& robot) {
  robot.UntilUncovered("GameFloodExtinguish");
  // The way of moving goes round in threes: rock 0 gets one tap, rock 1 two taps, rock 2 a drag,
  // and rock 3 one tap again.
  for (int filled = 0; const Ref<Sprite> gap = OpenGap(); ++filled) {
    const Ref<Rock> rock = RockFor(*gap);
    robot.UntilStill(rock);
    if (filled == 3) robot.Shot("flood-finale");
    if (filled % 3 == 2) {
      robot.Drag(rock, gap);
    } else {
      // Read once for both taps, which is why the rock has to be still first.
      const Vec2 spot = Spot(rock).Grip();
      for (int taps = 0; taps <= filled % 3; ++taps) {
        robot.Tap(spot);
        robot.Wait(0.25f);
      }
    }
    // Without this wait OpenGap could hand out the same gap again.
    robot.Until("the gap to be filled", [&] { return gap->color == kWhite; });
  }
  robot.Wait(8);
  robot.Shot("flood-saved");
  WatchShow(robot, "flood");
}

void FinishLandslide(Robot& robot) {
  robot.UntilUncovered("GameLandslideExtinguish");
  const Ref<Rig> jeep = robot.Find("Jeep")->Get<Rig>();
  for (int taps = 0; !ShowHasBegun(); ++taps) {
    // Both have to hold: a boulder may be in view while the jeep still drives, and front() needs a
    // list that is not empty.
    robot.Until("the jeep to stop at a rock",
                [&] { return jeep->CurrentClip() == "Idle" && !BouldersInView().empty(); });
    robot.Tap(BouldersInView().front());
    robot.Wait(0.1f);
    if (taps == 0) robot.Shot("landslide-finale");
    robot.Wait(0.3f);
  }
  WatchShow(robot, "landslide");
}

}  // namespace play
