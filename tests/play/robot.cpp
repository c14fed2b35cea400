/*
 * Turns waits, touches and keys into frames of the game. Everything that takes time goes through
 * `Frames`, which calls the function given at construction, so input fed beforehand is seen by the
 * frames that follow. Waits build on `Within`, which checks a condition between frames, and
 * `Until` turns its failure into `Stuck`. Touches build on `Press`, `MoveTo` and `Release`, which
 * share the finger's last position and must come in that order.
 */
#include "tests/play/robot.h"

#include <fmt/format.h>

#include "engine/core/phase.h"
#include "engine/core/screen.h"
#include "engine/input/feed.h"
#include "engine/window/offscreen.h"
#include "framework/core/ads_interop.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"

namespace play {
namespace {

using namespace engine;
namespace feed = input::feed;

constexpr float kTapSeconds = 0.05f;
constexpr float kSwipeSeconds = 0.15f;
constexpr int kStillFrames = 6;

// Rounds to the nearest frame, so less than half a frame becomes none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / clock::kFrame)); }

// Opposite ways cancel as 1 and -1, which gives a unit step: right is (1, 0) and down is (0, -1).
Vec2 DirectionOf(Swipe way) {
  return Vec2((way == Swipe::Right) - (way == Swipe::Left), (way == Swipe::Up) - (way == Swipe::Down));
}

}  // namespace

Robot::Robot(App& app) : Robot([&app] { app.Frame(); }) {}

void Robot::Frames(int count) {
  while (count-- > 0) run_frame_();
}

void Robot::Wait(float seconds) { Frames(FramesIn(seconds)); }

void Robot::Until(std::string_view what, const Condition& condition, float limit) {
  if (Within(limit, condition)) return;
  throw Stuck(fmt::format("waited {} s in vain for {}, in {}", limit, what, scenes::Active().Name()));
}

bool Robot::Within(float limit, const Condition& condition) {
  // The condition is checked before the first frame and again after the last: a limit of 3 frames
  // allows 4 checks. Frames that the condition itself runs, as when it closes an ad, are not
  // counted against the limit.
  for (int frames = FramesIn(limit); !condition(); --frames) {
    if (frames <= 0) return false;
    Frames();
  }
  return true;
}

void Robot::UntilScene(std::string_view name, float limit) {
  Until(
      fmt::format("the scene {}", name), [&] { return EqualsIgnoringCase(scenes::Active().Name(), name); }, limit);
}

bool Robot::CloseAnyAd() {
  const auto close = FindActive("Ad Screen/Ad Close");
  if (!close) return false;
  // A video is closed by its button, once the child has seen what it pays for; any other advert by the phone's back
  // key, which must not reach the game beneath.
  if (FindActive("Ad Screen/Dial")) {
    Tap(close);
  } else {
    Back();
  }
  return true;
}

void Robot::UntilUncovered(std::string_view scene, float limit) {
  const auto is_uncovered = [&] {
    // Closing an ad has run frames of its own, so the scene is judged afresh at the next check.
    if (CloseAnyAd()) return false;
    return EqualsIgnoringCase(scenes::Active().Name(), scene) && !Qor::SceneLoaderBase::IsLoadingLevel() &&
           !Qor::ServiceFade::IsShown() && !Qor::ADS::Core::AdsInterop::isFullscreenAdVisible();
  };
  Until(fmt::format("the scene {} to be uncovered", scene), is_uncovered, limit);
}

void Robot::UntilStill(const Spot& spot, float limit) {
  Vec2 last;
  int frames_still = 0;
  const auto is_still = [&] {
    // The on-screen check comes first because `Middle` throws otherwise. A move of 0.1 pixels or
    // more, or a moment off the screen, sets the count back to 0, so the still frames must follow
    // one another.
    const bool stayed = spot.IsOnScreen() && glm::distance(std::exchange(last, spot.Middle()), spot.Middle()) < 0.1f;
    frames_still = stayed ? frames_still + 1 : 0;
    return frames_still == kStillFrames;
  };
  Until(fmt::format("{} to rest on the screen", spot.Label()), is_still, limit);
}

Ref<Object> Robot::Find(std::string_view path, float limit) {
  Until(
      fmt::format("\"{}\"", path), [&] { return bool{FindActive(path)}; }, limit);
  return FindActive(path);
}

void Robot::Tap(const Spot& spot) { Hold(spot, kTapSeconds); }

void Robot::Hold(const Spot& spot, float seconds) {
  Press(spot);
  Wait(seconds);
  Release();
}

void Robot::Drag(const Spot& from, const Spot& to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Wait(kTapSeconds);  // what follows the finger arrives, and a physics step sees it there
  Release();
}

void Robot::Swipe(const Spot& from, engine::Swipe way) {
  Press(from);
  const Vec2 size(screen::Size());
  // On a screen of 1920x1080 a swipe covers 270 pixels. To the right from x = 1800 it would end at
  // 2070, so it is cut to 1920; `MoveTo` throws for a goal off the screen.
  MoveTo(glm::clamp(finger_ + DirectionOf(way) * size.y / 4.f, Vec2{}, size), kSwipeSeconds);
  Release();
}

void Robot::Press(const Spot& spot) {
  // May throw, and does so before the finger is down, so a failed press leaves no touch behind.
  finger_ = spot.Grip();
  feed::FingerDown(finger_);
  Frames();
}

void Robot::MoveTo(const Spot& spot, float seconds) {
  // The target must be on the screen at the start. If it vanishes later, the finger goes on to
  // where it was last seen.
  Vec2 goal = spot.Middle();
  for (int frames_left = std::max(1, FramesIn(seconds)); frames_left > 0; --frames_left) {
    if (spot.IsOnScreen()) goal = spot.Middle();  // a target may vanish as soon as the finger is near
    // Covers an equal share of what is left: with 4 frames, 1/4, 1/3, 1/2 and then all of it. For
    // a fixed goal these are even steps, and the last one lands on the goal even if it has moved.
    finger_ = Mix(finger_, goal, 1 / static_cast<float>(frames_left));
    feed::FingerMove(finger_);
    Frames();
  }
}

void Robot::Release() {
  feed::FingerUp();
  Frames(2);  // the frame of the lift, and one in which the next touch can begin
}

void Robot::PressKey(Key key) {
  // Both halves of the key press are fed before a frame runs, so the game meets them together.
  feed::KeyDown(key);
  feed::KeyUp(key);
  Frames(2);
}

void Robot::Type(std::string_view text) {
  feed::Type(text);
  Frames();
}

void Robot::Background(float seconds) {
  life::SetFocus(false);
  life::SetBackground(true);
  // The calendar jumps while the game is in the background and no frame runs, so the absence costs
  // the player's clock nothing. Fractions of a second are rounded.
  clock::SkipCalendar(std::chrono::seconds(std::lround(seconds)));
  life::SetBackground(false);
  life::SetFocus(true);
  Frames();
}

void Robot::Shot(std::string_view name) {
  if (!shots_folder_.empty())
    SavePng(offscreen::Screenshot(), shots_folder_ / fmt::format("{:03}-{}.png", ++shots_, name));
}

}  // namespace play
