#pragma once

#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"

/// Drifts to the organ for a bite, unless a collider tagged "Laser" meets it first.
class MicrobeFromBigMicroscope final : public engine::Component, public engine::OverlapListener {
 public:
  static void Describe(engine::Fields<MicrobeFromBigMicroscope>& fields);

  /// `speed` is the seconds that the whole way would take. It goes to `pointBack` when the crane comes.
  void Activate(engine::Vec2 organPosition, float speed, engine::Vec2 pointBack);
  void Attak();
  void ShotContact();
  /// Leaves that effect in its place.
  void Explosion(engine::Ref<engine::Object> fxPrefab);

  /// It has neither pounced nor turned back.
  bool IsOnItsWay() const { return start; }

 private:
  void OnFrame() override;
  void OnOverlapBegin(engine::Collider& other) override;
  void Retreat();

  engine::Ref<engine::Object> fxExplosion, fxAttak;
  engine::Ref<engine::Rig> animationBody, animationEye;

  engine::Tween moving;
  bool start = false;
  engine::Vec2 _organPos, _pointBack;
};
