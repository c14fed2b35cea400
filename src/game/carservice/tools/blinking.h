#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

/// A sprite that is unseen until it is told to fade in and out.
/// No shipped scene places it.
class Blinking final : public engine::Component {
 public:
  static void Describe(engine::Fields<Blinking>& fields);

  void TurnOn();
  void TurnOff();

 private:
  void OnFirstFrame() override;

  float speedBlinking = 0;  // seconds each way
  engine::Tween tween;
  engine::Ref<engine::Sprite> currentRenderer;
};
