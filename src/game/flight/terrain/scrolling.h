#pragma once

#include "engine/scene/component.h"

namespace QorStudio {

/// Drifts after the aircraft, to keep it near the left of the view, and never goes back.
/// No shipped scene places it.
class CameraFollow final : public engine::Component {
 public:
  static void Describe(engine::Fields<CameraFollow>& fields);

 private:
  void OnWake() override;
  void OnPhysicsStep() override;

  engine::Ref<engine::Object> m_PlayerTarget;
  float m_Offset = 0;
};

/// Carries its object, with camera and aircraft, to the right for as long as the aircraft has a clear way.
class CameraController final : public engine::Component {
 public:
  static void Describe(engine::Fields<CameraController>& fields);

 private:
  void OnFrame() override;

  float m_Speed = 0;  // world units a second
};

/// Moves left for ever.
class MovingObject : public engine::Component {
 public:
  static void Describe(engine::Fields<MovingObject>& fields);

  /// World units a physics step.
  virtual float m_MovingSpeed() const { return m_Speed; }

 protected:
  float m_Speed = 1;

 private:
  void OnPhysicsStep() override { GetObject().MoveBy({-m_MovingSpeed(), 0, 0}); }
};

/// Moves left at a multiple of the aircraft's speed, and stands still while that is held.
/// No shipped scene places it.
class MovingPlayerObject final : public MovingObject {
 public:
  float m_MovingSpeed() const override;
};

/// A distant layer: slides left while the aircraft gets forward, and leans towards a share of its target's height.
class ParallaxBackground final : public engine::Component {
 public:
  static void Describe(engine::Fields<ParallaxBackground>& fields);

 private:
  void OnFrame() override;

  engine::Ref<engine::Object> m_ParallaxTarget;
  float m_HorizontalSpeed = 0.2f;  // world units a second
  float m_VerticalSpeed = 0.2f;    // the share
};

}  // namespace QorStudio
