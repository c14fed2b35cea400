#pragma once

#include "engine/render/camera.h"

/// The height at which a table waits unseen above the screen: `laid_out_y` wherever the camera sees the height that the
/// layouts are made for, and as much higher as an upright screen lets it see more.
inline float AboveTheView(float laid_out_y) {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return camera ? laid_out_y + camera->size * (camera->HeightStretch() - 1) : laid_out_y;
}
