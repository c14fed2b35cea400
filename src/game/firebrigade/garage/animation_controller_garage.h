#pragma once

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"

/// The garage's two rigs, and the announcement after which the map opens.
class AnimationControllerGarage final : public engine::Component {
 public:
  static void Describe(engine::Fields<AnimationControllerGarage>& fields);

  void Init();
  /// Plays that clip on the alarm lamp.
  void GetAlarmAnimation(std::string_view name, bool loop) { alarmAnimation->Play(name, loop); }
  void SetAnimation(std::string_view name, bool loop) { carAndDogAnimation->Play(name, loop); }

 private:
  void OnDisable() override { twn.Kill(); }

  engine::Ref<engine::Rig> alarmAnimation, carAndDogAnimation;
  engine::Tween twn;
};
