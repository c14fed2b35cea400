/*
 * Runs the things the corridor's runner can bump into. A door draws its state once, at its first
 * frame, while an obstacle waits until it is near the origin before it moves. NubbaController
 * finds both by a line test and calls Close or Collision; after its talk with a patient it calls
 * Go.
 */
#include "game/laboratory/older/corridor_obstacles.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/tween/placement.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;

void DoorController::OnFirstFrame() {
  isOpen = chance::Range(0, 10) == 3;
  // A shut door gives up its box collider, so the runner's way past it is clear.
  if (!isOpen) Get<BoxCollider>()->SetEnabled(false);
  animation->Play(isOpen ? "DoorOpening" : "Idle");
}

void DoorController::Close() {
  AudioController::PlaySound("doorCollision");
  animation->Play("DoorClosing");
}

namespace Deepmora {
namespace {

constexpr float kSightDistance = 11;

}  // namespace

void Obstacle::Describe(Fields<Obstacle>& fields) {
  fields.Add("speed", &Obstacle::speed);
  fields.Add("isDinamic", &Obstacle::isDinamic);
  fields.Add("isPatient", &Obstacle::isPatient);
}

void Obstacle::OnFrame() {
  // Once set, run stays set, so an obstacle that has passed the origin keeps moving when it is far
  // away again.
  if (glm::length(GetObject().XY()) < kSightDistance) run = true;
  if (isDinamic && run) GetObject().MoveBy({-speed * clock::Delta(), 0, 0});
}

void Obstacle::Go() {
  animation->Play("Walk", Rig::kLoop, 1);
  // Collision left the speed at 0, so it has to be set anew here; the movement itself still
  // depends on isDinamic.
  speed = 2;
  run = true;
}

void Obstacle::Collision() {
  if (isPatient) {
    // The stop goes through speed because OnFrame would set run again in the next frame while the
    // patient is near.
    speed = 0;
    animation->Play("Idle1", Rig::kLoop);
  } else if (!isDinamic && animation) {
    AudioController::PlaySound("collisionSolidObject");
    animation->Play("Riding", Rig::kLoop);
    // The thing rolls to x 15 in two seconds and is then dropped to y -10, off its lane.
    tween::MoveXTo(this, 15, 2).OnComplete(this, [this] { GetObject().SetY(-10); });
  }
}

void Obstacle::OnEvent(const Take&, const std::string& event) {
  if (event == "blow") AudioController::PlaySound("cane");
}

}  // namespace Deepmora
