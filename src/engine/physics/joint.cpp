/*
 * Describes the fields of the joints and enters each joint into Dynamics while it is enabled; the
 * Box2D joint itself is built there, at a step.
 */
#include "engine/physics/joint.h"

#include "engine/physics/dynamics.h"

namespace engine {

void Joint::Describe(Fields<Joint>& fields) {
  fields.Add("to", &Joint::to_);
  fields.Add("anchor", &Joint::anchor_);
}

void Joint::OnLoaded() {
  // An empty `to_` passes, as it means the world.
  if (!Get<Body>() || Get<Body>() == to_) throw ContentError("a joint needs a Body beside it, other than its \"to\"");
}

void Joint::OnEnable() { Dynamics::Current().Add(*this); }

void Joint::OnDisable() { Dynamics::Current().Remove(*this); }

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
  fields.Inherit<Joint>();
  fields.Add("limits", &HingeJoint::limits_);
}

void DistanceJoint::Describe(Fields<DistanceJoint>& fields) {
  fields.Inherit<Joint>();
  fields.Add("to_anchor", &DistanceJoint::to_anchor_);
  fields.Add("slack", &DistanceJoint::slack_);
}

}  // namespace engine
