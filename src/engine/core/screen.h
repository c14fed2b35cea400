#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The picture that the player sees, in pixels from its bottom left corner.
namespace engine::screen {

Pixels Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
/// The size that layouts on the screen, canvases and the banners among them, are designed for.
inline constexpr Vec2 kDesignSize{1280, 720};
/// Pixels to a unit of a layout `reference` units in size that is scaled to show whole, keeping its shape.
inline float ScaleToShow(Vec2 reference) {
  const Vec2 scales = Vec2(Size()) / reference;
  return std::min(scales.x, scales.y);
}

/// The window's call.
void Resize(Pixels size);
Event<>& OnResize();

}  // namespace engine::screen
