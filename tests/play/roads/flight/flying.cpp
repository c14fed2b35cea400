/*
 * Flies the aircraft through a level with one held finger, to pick up friends or to catch drops.
 * Both goals share one loop and differ in the height they ask for, the counter they watch and an
 * optional look at the scene after each move. The finger goes down once at the start, is moved in
 * steps of a tenth of a second and is lifted when the counter is full. Separate checks find what a
 * finished flight may have left behind.
 */
#include "tests/play/roads/flight/flying.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/rig/rig.h"
#include "game/flight/level/player.h"
#include "game/flight/things/pickups.h"
#include "game/flight/transport_manager.h"
#include "game/kit/tutorial_manager.h"
#include "game/shell/next_level.h"
#include "services/audio/audio_controller.h"
#include "services/audio/audio_stream_container.h"

namespace play {
namespace {

using engine::Vec2;
using QorStudio::Player;

constexpr float kLongestFlight = 240;
constexpr float kGlance = 0.1f;  // seconds between looks at the scene
constexpr int kGlancesBetweenShots = 55;
constexpr float kLane = -3;  // where it flies, from the middle of the view

// Heights of the aircraft's middle.
constexpr float kAboveFriends = 2.8f;
constexpr float kBelowDrops = -0.1f;

/// Where a finger holds the aircraft at that height.
InWorld FingerFor(float height) {
  const bool is_balloon = TransportManager::selectedTransport() == TransportManager::Transports::defaultType;
  // The finger rests below the aircraft's middle, so a height of 2.8 puts it at 1.7 for the
  // default transport and at 2.5 for the others. The x comes from the camera, so the point has to
  // be worked out anew as the view moves.
  return {{engine::Camera::Main()->GetObject().Position().x + kLane, height - (is_balloon ? 1.1f : 0.3f)}};
}

/// Down on to a friend who is just ahead, and otherwise over the rises and under the drops.
float HeightForFriends() {
  const float x = Player::instance->GetObject().Position().x;
  for (const auto& animal : engine::FindAll<QorStudio::Animal>()) {
    const Vec2 place = animal->GetObject().XY();
    // The smaller value wins, so a friend can only pull the aircraft down: one at y -3 gives -0.8,
    // while one at y -1 would give 1.2 and leaves it at -0.1.
    if (animal->IsWaiting() && std::abs(place.x - x) < 1.5f) return std::min(kBelowDrops, place.y + 2.2f);
  }
  return kBelowDrops;
}

void Fly(
    Robot& robot, std::string_view goal, float (*height)(), int (*count)(), int wanted,
    const std::function<void()>& look = [] {}) {
  // Pressing at the aircraft's present height keeps the first touch from sending it up or down.
  robot.Press(FingerFor(robot.Find<Player>()->GetObject().Position().y));
  const float deadline = engine::clock::RealTime() + kLongestFlight;
  for (int glance = 1; count() < wanted; ++glance) {
    // Looked at only while the count is short, so a popup here means that the level ended too
    // early.
    if (NextLevel::IsOpen() || engine::clock::RealTime() > deadline) {
      throw Stuck(fmt::format("the flight ended with only {} {}", count(), goal));
    }
    robot.MoveTo(FingerFor(height()), kGlance);
    look();
    if (glance % kGlancesBetweenShots == 0) robot.Shot("flight");
  }
  robot.Release();
}

}  // namespace

std::vector<std::string> RescueFriends(Robot& robot) {
  std::vector<std::string> rescued;
  // Friends seen waiting and not yet picked up. The pointers serve as keys and are never followed.
  std::set<const QorStudio::Animal*> waiting;
  const auto note_pickups = [&] {
    for (const auto& animal : engine::FindAll<QorStudio::Animal>()) {
      if (animal->IsWaiting()) {
        // erase answers 1 just once for a friend, so each pickup is noted a single time, and a
        // friend that was never seen waiting is left out.
        waiting.insert(&*animal);
      } else if (waiting.erase(&*animal) > 0) {
        rescued.push_back(animal->GetObject().GetInChildren<engine::Rig>()->Skin());
      }
    }
  };
  // The look comes after the move and before the next count, so the pickup that fills the basket
  // is still noted.
  Fly(robot, "friends", HeightForFriends, Player::BasketAnimalsCount, Player::BASKET_ANIMALS_SLOTS, note_pickups);
  return rescued;
}

void CatchDrops(Robot& robot) {
  Fly(
      robot, "drops", [] { return kAboveFriends; }, Player::PickedWaterCount, Player::REQUIRED_WATER_COUNT);
}

bool HandShows() {
  return std::ranges::any_of(Tutorial::TutorialManager::Instance->GetObject().GetAllInChildren<engine::Renderer>(),
                             [](const auto& renderer) { return renderer->IsRunning(); });
}

void CheckNothingLingers() {
  for (const Qor::PlayingSound& sound : Qor::AudioController::GetGroup(Qor::StreamGroup::FX).GetAllPlaying()) {
    // Effects that play once may still be ringing out; a looping one would not end by itself.
    if (sound.Loop()) throw Stuck(fmt::format("the sound \"{}\" still loops", sound.Clip().Name()));
  }
  if (HandShows()) throw Stuck("the hand still shows");
  if (engine::clock::Scale() != 1) throw Stuck("game time does not run");
}

}  // namespace play
