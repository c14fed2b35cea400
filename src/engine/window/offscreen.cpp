/*
 * Keeps one unseen window per run; Draw and Screenshot go through Open first, which makes the
 * window only if there is none.
 */
#include "engine/window/offscreen.h"

#include "engine/core/run.h"
#include "engine/render/graphics.h"
#include "engine/window/window.h"

namespace engine::offscreen {
namespace {

PerRun<std::optional<Window>> window;

}  // namespace

void Open() {
  if (!*window) window->emplace("", WindowMode::Offscreen);
}

void Draw() {
  Open();
  DrawFrame();
  WaitUntilDrawn();
}

Bitmap Screenshot() {
  Open();
  return CaptureFrame();
}

}  // namespace engine::offscreen
