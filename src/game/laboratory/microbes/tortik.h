#pragma once

#include "engine/input/gestures.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Deepmora {

/// The cake that a shot microbe leaves. A touch feeds it to the good microbe.
class Tortik final : public engine::Component {
 public:
  static void Describe(engine::Fields<Tortik>& fields);

  void Go();
  /// The same, for the cake's own animation to call.
  void DestroedTortik() { Go(); }
  void IsTutorialObject() { isHelpObject = true; }
  /// Starts a timer that ticks every `timeActive` seconds, to no effect.
  void Activate();
  void OnCompleted() { GetObject().Destroy(); }

 private:
  void OnEnable() override;
  void OnTouchStart(engine::Gesture& gesture);

  engine::Ref<engine::Sprite> sprite;
  float timeActive = 0;
  bool isHelpObject = false;
};

}  // namespace Deepmora
