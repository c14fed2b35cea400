#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

ENGINE_ENUM(BodyKind, int,  //
            Dynamic,        // moved by gravity, forces and collisions
            Kinematic);     // moved only by code; it pushes dynamic bodies aside

/// Moves its object in the plane at each physics step, with the colliders in and below it. Whatever else moves the
/// object, like a tween or a parent, carries the body along and leaves its velocity alone.
class Body final : public Component {
 public:
  static void Describe(Fields<Body>& fields);

  BodyKind Kind() const { return kind_; }
  void SetKind(BodyKind kind) { kind_ = kind; }
  float GravityScale() const { return gravity_scale_; }
  void SetGravityScale(float scale) { gravity_scale_ = scale; }

  /// World units a second. Disabling or hiding the body stops it.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }

  /// Travels there during the next step, in place of its own motion. Solid colliders stop a dynamic body on the way.
  void MoveTo(Vec2 world_point) { goal_ = world_point; }
  /// A force that lasts for the next step.
  void Push(Vec2 force) { force_ += force; }
  /// An impulse: changes a dynamic body's velocity at once.
  void Kick(Vec2 impulse);

 private:
  friend class Dynamics;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  BodyKind kind_ = BodyKind::Dynamic;
  float mass_ = 1;
  float gravity_scale_ = 1;
  float drag_ = 0;
  float turn_drag_ = 0.05f;
  bool turns_ = true;

  Vec2 velocity_;
  Vec2 force_;
  std::optional<Vec2> goal_;
};

/// A thing of mass 1 that is thrown in three dimensions and falls through everything.
/// No shipped scene places it.
class Projectile final : public Component {
 public:
  /// A force that lasts for one physics step.
  void Push(Vec3 force);

 private:
  void OnPhysicsStep() override;

  Vec3 velocity_;
};

}  // namespace engine
