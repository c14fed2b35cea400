/*
 * Turns the speed into a quaternion once, when it is set, and multiplies that onto the object's
 * local rotation in every frame.
 */
#include "framework/ui/endless_rotation.h"

namespace Qor {

void EndlessRotation::Describe(engine::Fields<EndlessRotation>& fields) {
  fields.Add("current_speed", &EndlessRotation::current_speed);
}

void EndlessRotation::speed(engine::Vec3 degrees) {
  current_speed = degrees;
  rotate_per_frame = engine::RotationOf(degrees);
}

void EndlessRotation::OnFrame() {
  GetObject().SetLocalAngles(engine::AnglesOf(GetObject().LocalRotation() * rotate_per_frame));
}

}  // namespace Qor
