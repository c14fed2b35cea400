/*
 * Brings the hose to the finger, sprays while it is held and counts the foam left on the car. A
 * touch beside it first moves the hose there and then runs `TouchStart` again as if the hose had
 * been picked; a touch on it starts the base drag, the water and the `SpawnFoam` routine. Letting
 * go, disabling the hose or reaching the foam threshold stops the spray.
 */
#include "game/carservice/wash/hose.h"

#include "engine/core/chance.h"
#include "engine/physics/queries.h"
#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "game/carservice/wash/foam.h"
#include "services/audio/audio_controller.h"

namespace CarWashScene {
namespace {

constexpr std::string_view kSound = "water";
constexpr float kVolume = 0.8f;
constexpr float kSecondsToFinger = 0.5f;

}  // namespace

void Hose::Describe(engine::Fields<Hose>& fields) {
  fields.Inherit<SpriteTouchHandler>();
  fields.Add("washPositionOffset", &Hose::washPositionOffset);
  fields.Required("waterFx", &Hose::waterFx);
  fields.Required("foamPrefab", &Hose::foamPrefab);
  fields.Add("foamSpawnInterval", &Hose::foamSpawnInterval);
  fields.Add("foamAmountThreshold", &Hose::foamAmountThreshold);
  fields.Add("onFinished", &Hose::onFinished);
}

void Hose::OnEnable() {
  finished = false;
  SpriteTouchHandler::OnEnable();
}

void Hose::OnDisable() {
  SpriteTouchHandler::OnDisable();
  StopSpraying();
  tween.Kill();
}

void Hose::TouchStart(engine::Gesture& touch) {
  if (finished) return;
  SpriteTouchHandler::TouchStart(touch);
  gesture = &touch;
  touch.Picked(GetObject()) ? StartSpraying() : ComeToFinger();
}

void Hose::TouchUp(engine::Gesture& touch) {
  // The base ignores a release whose touch did not pick this object, so a touch that began
  // elsewhere is claimed first.
  touch.picked = &GetObject();
  tween.Kill();  // before the way home takes the handle of a move towards the finger
  SpriteTouchHandler::TouchUp(touch);
  StopSpraying();
  // With `turnBack` set, the way home is the base's part.
  if (!turnBack) TurnBack();
}

void Hose::ComeToFinger() {
  tween.Kill();  // or a way home that is longer would pull it off the finger afterwards
  tween = engine::tween::MoveTo(this, gesture->WorldPoint(positionZ), kSecondsToFinger).OnComplete(this, [this] {
    gesture->picked = &GetObject();
    TouchStart(*gesture);
  });
}

void Hose::StartSpraying() {
  Qor::AudioController::PlaySound(kSound, Qor::StreamGroup::FX, kVolume, /*loop=*/true);
  waterFx->SetActive(true);
  foamSpawner = Start(SpawnFoam(foamSpawnInterval));
}

void Hose::StopSpraying() {
  // The routine's handle doubles as the sign that it is spraying, so a second stop does nothing.
  if (!foamSpawner) return;
  Qor::AudioController::StopSound(kSound);
  waterFx->SetActive(false);
  foamSpawner.Stop();
  foamSpawner = {};
}

engine::Routine Hose::SpawnFoam(float interval) {
  while (true) {
    co_await engine::Seconds{interval};
    if (follow && !finished) LeaveFoam();
  }
}

void Hose::LeaveFoam() {
  const engine::Vec3 spot = GetObject().Position() + washPositionOffset;
  // A spot off the car, or one where earlier foam is found instead, gets no dollop.
  if (engine::physics::ColliderAt(engine::Vec2(spot)) != car->collider) return;

  const engine::Ref<engine::Object> bubble = engine::Instantiate(foamPrefab, spot, &car->GetObject());
  bubble->SetAngle(static_cast<float>(engine::chance::Range(0, 360)));
  car->foamBubbles.push_back(bubble->Get<Foam>());
  // With a threshold of 3, the third dollop gets past this and finishes the wash.
  if (std::ssize(car->foamBubbles) < foamAmountThreshold) return;

  TouchUp(*gesture);
  // Set before the events go out; new touches are then ignored until the hose is enabled again.
  finished = true;
  OnWashingComplete();
  onFinished();
}

}  // namespace CarWashScene
