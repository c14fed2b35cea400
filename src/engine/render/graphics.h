#pragma once

#include <span>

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

/// Draws all cameras and overlays into the window at the screen's size, but only where the picture differs from the
/// last one drawn there, and answers those parts: rectangles in pixels that do not overlap, none when nothing
/// changed. Where the window did not keep its last picture (`kept` false), all of it is drawn if anything changed.
/// Showing it is the caller's job. Does nothing without graphics, and never changes the game. Valid until the next
/// call.
std::span<const Box> DrawFrame(bool kept = true);
/// The window's picture was lost, say to a new size: the next frame draws all of it.
void ForgetWindowPicture();
/// The same picture, drawn in full into memory whatever the window's size. Empty without graphics.
Bitmap CaptureFrame();
/// What the window's buffer holds at the screen's size, as the frames drawn left it. Empty without graphics.
Bitmap ReadWindow();
/// Returns once the device has really drawn all that it was given, for measuring.
void WaitUntilDrawn();

/// Raised last in each frame that is drawn, to paint over everything in screen pixels.
Event<Painter&>& OnDrawOverlay();

struct DrawStatistics {
  int draw_calls = 0;
  int triangles = 0;
  /// About how many times over the screen the whole picture paints.
  float overdraw = 0;
  /// Of that, the pixels shaded, in screens: only what changed is drawn. In software this, not the calls, is what a
  /// frame costs.
  float painted = 0;
};

/// Of the last `DrawFrame` or `CaptureFrame`.
DrawStatistics LastDrawStatistics();

}  // namespace engine
