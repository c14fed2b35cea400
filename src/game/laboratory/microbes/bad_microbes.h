#pragma once

#include "engine/input/gestures.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"

namespace Deepmora {

/// Swims at the good microbe and bursts on it, unless a touch turns it into a cake first.
class BadMicrobeController final : public engine::Component {
 public:
  static void Describe(engine::Fields<BadMicrobeController>& fields);

  /// `speed` is the seconds of the whole way. It flees to `pointBack` when the second mode begins.
  void Activate(engine::Vec2 goalPosition, float speed, engine::Vec2 pointBack);
  /// It stops at `a` and waits to be shot, provided that its way there keeps clear of the origin.
  void TutorialMicrobeActivate(engine::Vec2 a, float speed);
  void Attak();
  void ShotContact();
  void Explosion(engine::Ref<engine::Object> fxPrefab);
  void OnCompleted() { isActive = false; }

 private:
  void OnEnable() override;
  void OnFirstFrame() override { isActive = true; }
  void OnFrame() override;
  void OnTouchStart(engine::Gesture& gesture);
  void SetOut(engine::Vec2 point, float seconds);
  void TurnBack();
  void HitGoal();
  void BecomeCake();

  engine::Ref<engine::Rig> animationBody, animationEye;
  engine::Ref<engine::Object> fxExplosion, fxAttak, tortik;  // templates

  engine::Tween moving;
  engine::Vec2 _goal{0}, _pointBack{0};
  bool start = false;  // on its way to the goal
  bool isTutorialMicrobe = false;
  bool isActive = false;
  bool hasBurst = false;  // it lingers to the end of that frame, in which a shot and an attack may both end
};

/// Bounces about in the second mode until it comes near the good microbe's mouth.
class PhisicsBacteria final : public engine::Component, public engine::CollisionListener {
 public:
  static void Describe(engine::Fields<PhisicsBacteria>& fields);

  /// `goodMicrobe` is the mouth that will swallow it.
  void Activate(engine::Ref<engine::Object> goodMicrobe);
  /// From now on it swims to the mouth by itself.
  void TimeIsOver() { end = true; }

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnCollision(engine::Collider& other) override;

  engine::Ref<engine::Body> _rigidbody;
  engine::Ref<engine::Rig> body, eyes;
  float force = 6;  // the largest impulse of a collision, on each axis

  engine::Ref<engine::Object> _goodMicrobe;
  bool isActive = false;
  bool isFood = false;  // being swallowed
  bool end = false;
};

}  // namespace Deepmora
