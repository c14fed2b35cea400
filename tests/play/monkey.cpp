/*
 * Plays at random by feeding touches, waits and interruptions to the game. Act draws a deed, and
 * the deed draws its places through Somewhere, which takes a point from AnyTarget and may reject
 * it. The main finger is up again at the end of each deed, but spare fingers stay down between
 * deeds until LetGo lifts them.
 */
#include "tests/play/monkey.h"

#include "engine/core/screen.h"
#include "engine/input/feed.h"
#include "engine/input/picking.h"

namespace play {
namespace {

using namespace engine;
namespace feed = input::feed;

constexpr int kSpareFingers = 3;
constexpr int kLooksForATarget = 40;

bool IsOnHomeButton(Vec2 place) {
  const std::optional<Hit> hit = picking::At(place);
  return hit && hit->object && (hit->object->Name() == "Home" || hit->object->Name() == "Leave");
}

}  // namespace

void Monkey::Act() {
  // The upper bound is left out, so the draw is 0 to 99 and the last line, a plain wait, gets the
  // 12 values from 88 up.
  const int percent = dice_.Range(0, 100);
  if (percent < 35) return Tap();
  if (percent < 43) return Hammer();
  if (percent < 51) return Hold();
  if (percent < 78) return Scribble();
  if (percent < 86) return UseSpareFinger();
  if (percent < 88) return Interrupt();
  robot_.Wait(dice_.Range(0.1f, 2.f));
}

void Monkey::LetGo() {
  // Lifts each spare finger whether or not it is down, since no record is kept of which ones are.
  for (int finger = 1; finger <= kSpareFingers; ++finger) feed::FingerUp(finger);
  robot_.Frames(2 * kSpareFingers);
}

void Monkey::Tap() { robot_.Tap(Somewhere()); }

void Monkey::Hammer() {
  const Vec2 place = Somewhere();
  for (int taps = dice_.Range(2, 8); taps > 0; --taps) {
    feed::FingerDown(place);
    feed::FingerUp();
    robot_.Frames(2);
  }
}

void Monkey::Hold() {
  const Vec2 place = Somewhere();
  robot_.Hold(place, dice_.Range(0.2f, 3.f));
}

void Monkey::Scribble() {
  robot_.Press(Somewhere());
  for (int strokes = dice_.Range(1, 5); strokes > 0; --strokes) {
    const Vec2 goal = Somewhere();
    robot_.MoveTo(goal, dice_.Range(0.f, 0.7f));
    const int percent = dice_.Range(0, 100);
    // Ten draws in a hundred bring in a spare finger and one an interruption, both while the main
    // finger is still pressed.
    if (percent < 10) UseSpareFinger();
    if (percent == 10) Interrupt();
  }
  robot_.Release();
}

void Monkey::UseSpareFinger() {
  const feed::FingerId finger = dice_.Range(1, kSpareFingers + 1);
  switch (dice_.Range(0, 4)) {
    case 0:
      feed::FingerDown(Somewhere(), finger);
      break;
    case 1:
      feed::FingerMove(Anywhere(), finger);
      break;
    default:
      // LetGo runs frames of its own, so this skips the one below.
      return LetGo();
  }
  robot_.Frames();
}

void Monkey::Interrupt() {
  if (!stays && dice_.Range(0, 2) == 0) return robot_.Back();
  robot_.Background(dice_.Range(1.f, 90.f));
}

Vec2 Monkey::Anywhere() { return Vec2{dice_.Value(), dice_.Value()} * Vec2(screen::Size()); }

Vec2 Monkey::Somewhere() {
  // The new point comes from Anywhere, not AnyTarget, which would favour the buttons again.
  Vec2 place = AnyTarget();
  while (stays && IsOnHomeButton(place)) place = Anywhere();
  return place;
}

/// Mostly on something that takes touches, and then as likely on a small thing as on a large one.
Vec2 Monkey::AnyTarget() {
  Vec2 choice = Anywhere();
  if (dice_.Range(0, 4) == 0) return choice;
  std::vector<Ref<Object>> seen;
  for (int look = 0; look < kLooksForATarget; ++look) {
    const Vec2 place = Anywhere();
    const std::optional<Hit> hit = picking::At(place);
    // An object counts once however many looks hit it, so a large one gains no weight from its
    // size.
    if (!hit || std::ranges::find(seen, hit->object) != seen.end()) continue;
    seen.push_back(hit->object);
    // The nth object replaces the choice with a chance of 1 in n: the first for certain, the
    // second half the time, the third a third of the time. After three, each has had the same
    // chance.
    if (dice_.Range(0, static_cast<int>(seen.size())) == 0) choice = place;
  }
  return choice;
}

}  // namespace play
