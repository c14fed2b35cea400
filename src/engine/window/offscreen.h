#pragma once

#include "engine/render/bitmap.h"

/// Drawing for a run that has no window: the first call opens an unseen one, which lasts as long as the run.
/// These throw a `WindowError` where there is no OpenGL ES 3.
namespace engine::offscreen {

void Open();
/// Draws the scenes as they are now, and returns when the picture is finished.
void Draw();
Bitmap Screenshot();

}  // namespace engine::offscreen
