/*
 * Starts the garage's two rigs and lets the length of the spoken announcement decide when the map
 * opens.
 */
#include "game/firebrigade/garage/animation_controller_garage.h"

#include "game/firebrigade/garage/garage_map_controller.h"
#include "services/audio/audio_controller.h"

using namespace engine;

void AnimationControllerGarage::Describe(Fields<AnimationControllerGarage>& fields) {
  fields.Required("alarmAnimation", &AnimationControllerGarage::alarmAnimation);
  fields.Required("carAndDogAnimation", &AnimationControllerGarage::carAndDogAnimation);
}

void AnimationControllerGarage::Init() {
  SetAnimation("MainAnimation", Rig::kLoop);
  GetAlarmAnimation("Off", Rig::kOnce);
  // The wait is read from the sound just started, so a longer recording delays the map without a
  // change here.
  const float seconds = Qor::AudioController::PlaySound("pp-18", Qor::StreamGroup::VOICE).TimeLeft();
  twn = tween::AfterRealTime(seconds, {GarageMapController::Instance.Get(), &GarageMapController::OpenMap});
}
