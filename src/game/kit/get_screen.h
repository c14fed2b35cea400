#pragma once

#include <string_view>

#include "engine/core/math.h"

/// The screen's edges in the world, as the "GUI Camera" sees them, or without one the main camera.
class GetScreen {
 public:
  static constexpr std::string_view cameraName = "GUI Camera";

  static float left();
  static float right();
  static float bottom();
  static float top();
  static float width() { return right() - left(); }
  static float height() { return top() - bottom(); }

  /// z is the distance in front of the camera.
  static engine::Vec3 ScreenToWorldPoint(engine::Vec3 point);
  static engine::Vec3 ScreenToWorldPoint(engine::Vec2 pixel) { return ScreenToWorldPoint(engine::Vec3(pixel, 0)); }
  static engine::Vec2 WorldToScreenPoint(engine::Vec3 point);
};
