#pragma once

#include <vector>

#include "engine/animator/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

/// Notices what the truck runs into.
class CarController final : public engine::Component {
 public:
  static void Describe(engine::Fields<CarController>& fields);

  /// Draws the truck among the things of that lane.
  void Line(int lane);
  void Process();

 private:
  std::vector<engine::Ref<engine::Renderer>> componentSR;
  engine::Ref<engine::Object> target;       // where the look ahead starts
  engine::Ref<engine::Object> idObstacles;  // the last thing reacted to
};

/// Stands between the drive and the truck's animator, which calls back when a repair is over.
class CarAnimationsController final : public engine::Component {
 public:
  /// The values of the animator's "obstaclesID".
  enum Jolt { kDriving = 0, kBarrier = 1, kHole = 2, kBoost = 3, kPuddle = 7 };
  /// The values of its "ob_Crash".
  enum Repair { kBroken = 1, kHalfMended = 2, kMended = 3 };

  static void Describe(engine::Fields<CarAnimationsController>& fields);

  void Init();
  void PlayAnimation(int n) { _animator->SetInt("obstaclesID", n); }
  void PlayAnimationCrash(int n) { _animator->SetInt("ob_Crash", n); }
  void DeactivePump();
  void HidePump();

 private:
  engine::Ref<engine::Animator> _animator;
};
