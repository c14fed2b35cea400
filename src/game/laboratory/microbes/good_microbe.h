#pragma once

#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"

/// The microbe that the child protects and feeds, and then steers.
class GoodMicrobeController final : public engine::Component {
 public:
  static void Describe(engine::Fields<GoodMicrobeController>& fields);

  /// Swims there, unless it is eating.
  void MoveTo(engine::Vec2 point);
  /// For good: a swim that was only paused would go on when the game comes back from a pause.
  void StopMove() { moveTween.Kill(); }
  /// Flinches.
  void Collision();
  /// Becomes big and strong.
  void PumpUp();

  engine::Vec2 GetHeadCenter() const { return centerHead->XY(); }
  engine::Ref<engine::Object> GetCenterHeadtransform() const { return centerHead; }
  /// The part that grows and shrinks.
  engine::Object& GetTransform() const { return microbe->GetObject(); }
  engine::Rig& GetAnimationController() const { return *microbe; }
  bool IsEats() const { return isEats; }
  void SetIsEats(bool eats) { isEats = eats; }

 private:
  void OnFirstFrame() override;
  void OnClipEnd(const engine::Take& take);

  engine::Ref<engine::Rig> microbe;
  engine::Ref<engine::Object> centerHead;
  engine::Ref<engine::Particles> fx;
  engine::Tween moveTween;
  bool isEats = false;
};
