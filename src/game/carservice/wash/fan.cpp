/*
 * One tap blows for two seconds: `StartFan` swaps the resting sprite for particles, and a timer
 * calls `StopFan`, which undoes that, reports completion and moves the fan out.
 */
#include "game/carservice/wash/fan.h"

#include "engine/tween/placement.h"
#include "services/audio/audio_controller.h"

namespace CarWashScene {
namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kBlowSeconds = 2;
constexpr float kVolume = 0.8f;

}  // namespace

void Fan::Describe(engine::Fields<Fan>& fields) {
  fields.Add("particles", &Fan::particles);
  fields.Add("fanSprite", &Fan::fanSprite);
  fields.Add("car", &Fan::car);
  fields.Required("activePoint", &Fan::activePoint);
  fields.Add("onBlow", &Fan::onBlow);
}

void Fan::SetActive(bool in_use) {
  active = in_use;
  // The flag counts at once, so taps already work during the half second of the move.
  engine::tween::MoveTo(this, active ? activePoint->Position() : inactivePos, kMoveSeconds);
}

void Fan::OnTap(engine::Gesture&) {
  if (!active || !particles || !car || !fanSprite) return;
  StartFan();
  engine::tween::AfterRealTime(kBlowSeconds, {this, &Fan::StopFan});
}

void Fan::StartFan() {
  fanSprite->SetActive(false);
  particles->Play();
  car->waterDrops->Stop();
  // `Stop` ends new drops; `Clear` removes those already there.
  car->waterDrops->Clear();
  Qor::AudioController::PlaySound("acceleratio_test", Qor::StreamGroup::FX, kVolume);
  onBlow();
}

void Fan::StopFan() {
  fanSprite->SetActive(true);
  particles->Stop();
  OnWashingComplete();
  SetActive(false);
}

}  // namespace CarWashScene
