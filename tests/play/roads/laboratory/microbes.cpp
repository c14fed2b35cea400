/*
 * Plays three microbe games in a row: guarding and feeding a good microbe by taps, hunting
 * bacteria by taps, and catching the microbes that match a photo with a held finger. One loop
 * paces them all, waiting a short pause for the game's end and making another move if it has not
 * come. Targets come from one search for the nearest object that passes a test, which differs from
 * game to game. The first two wait for the same scene name, so the popup between them has to be
 * passed first.
 */
#include "tests/play/roads/laboratory/microbes.h"

#include <algorithm>

#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "game/laboratory/microbes/attack.h"
#include "game/laboratory/microbes/bad_microbes.h"
#include "game/laboratory/microbes/tortik.h"
#include "game/shell/next_level.h"
#include "tests/play/roads/laboratory/story.h"
#include "tests/play/roads/roads.h"
#include "tests/play/roads/shell.h"

namespace play {

using namespace engine;

namespace {

constexpr float kLongestGame = 180;
constexpr float kSecondsBetweenTaps = 0.45f;
constexpr float kShootsWithin = 4.5f;

/// Of those that pass the test, the one nearest to `point`; empty when there is none.
template <class T>
Ref<Object> Nearest(Vec2 point, std::predicate<Object&> auto passes) {
  Ref<Object> nearest;
  for (const Ref<T>& candidate : FindAll<T>()) {
    Object& object = candidate->GetObject();
    if (!passes(object)) continue;
    // The strict comparison keeps the first one found when two are equally near.
    if (!nearest || glm::distance(object.XY(), point) < glm::distance(nearest->XY(), point)) nearest = &object;
  }
  return nearest;
}

/// Clear of the home button, with room to spare.
bool IsSafeToTap(Object& object) {
  const Spot spot{Ref(&object)};
  // The margin grows with the button's place: with its middle at x 60, a tap has to be more than
  // 90 away.
  return spot.IsOnScreen() && glm::distance(spot.Middle(), Spot("Home").Middle()) > Spot("Home").Middle().x * 1.5f;
}

// Works for a microbe and for the photo alike, which lets CatchWantedMicrobes compare the two.
const std::string& KindOf(const Object& germ) { return germ.GetInChildren<Rig>()->Skin(); }

/// Makes a move every `pause` seconds until it is done, and saves a picture after `moves_to_shot` of them.
void KeepPlaying(Robot& robot, std::string_view game, float pause, int moves_to_shot, const Robot::Condition& is_done,
                 const std::function<void()>& move) {
  // The pause comes before the move, so a game that is already over gets none.
  for (int moves = 0; !robot.Within(pause, is_done); ++moves) {
    // Only the pauses are added up, not the time that the moves take. At 0.45 seconds the limit
    // comes after about 400 moves, at 0.1 after about 1800.
    if (static_cast<float>(moves) * pause > kLongestGame) throw Stuck(fmt::format("{} does not end", game));
    move();
    if (moves == moves_to_shot) robot.Shot(game);
  }
}

void PlayMicrobesAfter(Robot& robot, std::string_view cutscene) {
  EnterLaboratory(robot, cutscene);
  WatchCutscene(robot, cutscene);

  robot.UntilUncovered(kProtectionScene);
  FeedGoodMicrobe(robot);
  PassNextLevel(robot);
  HuntBacteria(robot);

  robot.UntilUncovered(kAttackScene);
  CatchWantedMicrobes(robot);
  robot.Wait(4);
  robot.Shot("graduation");
  PassWonPanel(robot);
}

}  // namespace

void FeedGoodMicrobe(Robot& robot) {
  const auto is_near = [](Object& germ) { return glm::length(germ.XY()) < kShootsWithin; };
  KeepPlaying(robot, "protection", kSecondsBetweenTaps, 40, NextLevel::IsOpen, [&] {
    // A bad microbe within 4.5 units of the middle comes first, and a Tortik is tapped only when
    // there is none. With neither in reach, this turn passes without a tap.
    Ref<Object> target = Nearest<Deepmora::BadMicrobeController>({0, 0}, is_near);
    if (!target) target = Nearest<Deepmora::Tortik>({0, 0}, IsSafeToTap);
    if (target) robot.Tap(Spot(target).Middle());
  });
}

void HuntBacteria(Robot& robot) {
  robot.UntilUncovered(kProtectionScene);
  const Ref<Object> hunter = robot.Find("Good microbe");
  // The clip played in the suit marks the end of this game, where the one before ends with the
  // popup.
  const auto is_dressed = [&] { return hunter->GetInChildren<Rig>()->CurrentClip(2) == "HappinessWithSuit"; };
  KeepPlaying(robot, "bacteria", kSecondsBetweenTaps, 16, is_dressed, [&] {
    if (const auto prey = Nearest<Deepmora::PhisicsBacteria>(hunter->XY(), IsSafeToTap)) robot.Tap(Spot(prey).Middle());
  });
  robot.Shot("suit");
  robot.UntilScene(kAttackScene);
}

void CatchWantedMicrobes(Robot& robot) {
  const Ref<Object> hunter = robot.Find("Main microbe");
  const Ref<Object> photo = robot.Find("Wanted");
  const Ref<ui::Image> bar = robot.Find("Bar")->Get<ui::Image>();
  // Those level with the hunter or to its left are given up. The photo is read on every search, so
  // a change of the wanted kind is followed at once.
  const auto is_wanted = [&](Object& germ) { return germ.XY().x > hunter->XY().x && KindOf(germ) == KindOf(*photo); };
  const auto is_full = [&] { return bar->FillAmount() >= 1; };

  // The finger keeps to x 0 and steers by height alone. It stays down for the whole game, and
  // rests where it is while nothing wanted is ahead.
  robot.Press(InWorld{{0, hunter->XY().y}});
  KeepPlaying(robot, "attack", 0.1f, 130, is_full, [&] {
    const Ref<Object> prey = Nearest<Deepmora::MicrobeForMiniGame4>(hunter->XY(), is_wanted);
    if (prey) robot.MoveTo(InWorld{{0, prey->XY().y}}, 0.15f);
  });
  robot.Release();
}

void PlayLabMicrobes(Robot& robot) { PlayMicrobesAfter(robot, "CutsceneMicroBiologistStart"); }
void PlayLabMicrobesReef(Robot& robot) { PlayMicrobesAfter(robot, "CutsceneMicroBiologistReefStart"); }

}  // namespace play
