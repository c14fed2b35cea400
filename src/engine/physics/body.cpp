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

void Body::Kick(Vec2 impulse) {
  if (kind_ == BodyKind::Dynamic) velocity_ += impulse / mass_;
}

void Body::OnLoaded() {
  if (!(mass_ > 0)) throw ContentError("a body's mass must be above 0");
}

void Body::OnEnable() {
  Space::Current().Add(*this);
  Dynamics::Current().Add(*this);
}

void Body::OnDisable() {
  Space::Current().Remove(*this);
  Dynamics::Current().Remove(*this);
  velocity_ = force_ = {};
  goal_.reset();
}

void Projectile::Push(Vec3 force) { velocity_ += force * clock::kPhysicsStep; }

void Projectile::OnPhysicsStep() {
  Push({Space::Current().Gravity(), 0});
  GetObject().MoveBy(velocity_ * clock::kPhysicsStep);
}

}  // namespace engine
