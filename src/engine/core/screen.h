#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The picture that the player sees, in pixels from its bottom left corner.
namespace engine::screen {

Pixels Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

/// The window's call.
void Resize(Pixels size);
Event<>& OnResize();

}  // namespace engine::screen
