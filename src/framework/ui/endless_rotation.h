#pragma once

#include "engine/scene/component.h"

namespace Qor {

/// Turns its object by the same angle in every frame, paused or not.
class EndlessRotation final : public engine::Component {
 public:
  static void Describe(engine::Fields<EndlessRotation>& fields);

  /// Degrees a frame about each axis.
  engine::Vec3 speed() const { return current_speed; }
  void speed(engine::Vec3 degrees);

 private:
  void OnWake() override { speed(current_speed); }
  void OnFrame() override;

  engine::Vec3 current_speed{0, 0, 1};
  engine::Quat rotate_per_frame;
};

}  // namespace Qor
