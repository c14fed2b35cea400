/*
 * Keeps a body listed with Space and Dynamics while it is enabled; a projectile joins neither list
 * and works out its own flight.
 */
#include "engine/physics/body.h"

#include "engine/core/clock.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/space.h"

namespace engine {

void Body::Describe(Fields<Body>& fields) {
  fields.WakeFirst();
  fields.Add("kind", &Body::kind_);
  fields.Add("mass", &Body::mass_);
  fields.Add("gravity_scale", &Body::gravity_scale_);
  fields.Add("drag", &Body::drag_);
  fields.Add("turn_drag", &Body::turn_drag_);
  fields.Add("turns", &Body::turns_);
}

// An impulse of 6 on a mass of 2 adds 3 to the velocity; a kinematic body ignores it.
void Body::Kick(Vec2 impulse) {
  if (kind_ == BodyKind::Dynamic) velocity_ += impulse / mass_;
}

void Body::OnLoaded() {
  // Box2D aborts on a mass whose inertia does not fit a float.
  if (!(mass_ >= 1e-6f && mass_ <= 1e6f)) throw ContentError("a body's mass must be from a millionth to a million");
}

void Body::OnEnable() {
  Space::Current().Add(*this);
  Dynamics::Current().Add(*this);
}

void Body::OnDisable() {
  Space::Current().Remove(*this);
  Dynamics::Current().Remove(*this);
  // Otherwise a body that is enabled again would resume its old motion.
  velocity_ = force_ = {};
  goal_.reset();
}

void Projectile::Push(Vec3 force) { velocity_ += force * clock::kPhysicsStep; }

void Projectile::OnPhysicsStep() {
  // Gravity goes in before the move, so this step already travels at the new velocity.
  Push({Space::Current().Gravity(), 0});
  GetObject().MoveBy(velocity_ * clock::kPhysicsStep);
}

}  // namespace engine
