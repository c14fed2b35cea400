#pragma once

#include "engine/ui/canvas.h"

// The two walks over a canvas's objects. Both stop at a canvas within it, and heed the groups above it.
namespace engine::ui {

void PaintTree(const Canvas& canvas, Painter& painter);
Ref<Object> FindInTree(const Canvas& canvas, Vec2 pixel);

}  // namespace engine::ui
