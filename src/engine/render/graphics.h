#pragma once

#include "engine/core/event.h"
#include "engine/render/bitmap.h"

namespace engine {

class Painter;
class Registry;

void RegisterRender(Registry& registry);

/// Needs a run and a current OpenGL ES 3 context, which needs no depth or stencil buffer; throws without. Call it
/// before the first scene opens, whose pictures are then decoded in the background.
void StartGraphics();
/// While the context still exists. The end of the run does the same.
void StopGraphics();
bool HasGraphics();

/// Draws all cameras and overlays into the window at the screen's size. Showing it is the caller's job.
/// Does nothing without graphics, and never changes the game.
void DrawFrame();
/// The same picture, drawn into memory whatever the window's size. Empty without graphics.
Bitmap CaptureFrame();
/// Returns once the device has really drawn all that it was given, for measuring.
void WaitUntilDrawn();

/// Raised last in each frame that is drawn, to paint over everything in screen pixels.
Event<Painter&>& OnDrawOverlay();

struct DrawStatistics {
  int draw_calls = 0;
  int triangles = 0;
  /// About how many times over the screen was painted. In software this, not the calls, is what a frame costs.
  float overdraw = 0;
};

/// Of the last `DrawFrame` or `CaptureFrame`.
DrawStatistics LastDrawStatistics();

}  // namespace engine
