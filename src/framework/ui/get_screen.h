#pragma once

#include "engine/render/camera.h"

namespace Qor {

/// What a flat camera sees, in world units. Every call looks for the camera anew, and throws if there is none.
class GetScreen {
 public:
  /// The main camera, or else the one named "Main Camera", or else any. Empty when there is none.
  static engine::Ref<engine::Camera> FindCamera();

  static float left() { return MinWorld(*FindCamera()).x; }
  static float right() { return MaxWorld(*FindCamera()).x; }
  static float bottom() { return MinWorld(*FindCamera()).y; }
  static float top() { return MaxWorld(*FindCamera()).y; }
  static float width() { return 2 * HalfSize(*FindCamera()).x; }
  static float height() { return 2 * HalfSize(*FindCamera()).y; }

  /// The bottom left and the top right corner, at the camera's own z.
  static engine::Vec3 MinWorld(const engine::Camera& camera);
  static engine::Vec3 MaxWorld(const engine::Camera& camera);

  /// The point's z is its distance from the camera.
  static engine::Vec3 ScreenToWorldPoint(engine::Vec3 point);
  static engine::Vec2 WorldToScreenPoint(engine::Vec3 point);

 private:
  static engine::Vec3 HalfSize(const engine::Camera& camera);
};

}  // namespace Qor
