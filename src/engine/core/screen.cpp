/*
 * Holds the run's screen size, taken at first from its settings, and tells listeners of a change
 * once the new size can be read.
 */
#include "engine/core/screen.h"

#include "engine/core/run.h"

namespace engine::screen {
namespace {

struct Screen {
  Pixels size = Run::Current().Settings().screen_size;
  Event<> on_resize;
};

PerRun<Screen> the_screen;

}  // namespace

Pixels Size() { return the_screen->size; }

void Resize(Pixels size) {
  // At least one pixel each way, so `Aspect` never divides by zero.
  size = glm::max(size, Pixels{1, 1});
  if (size == the_screen->size) return;
  the_screen->size = size;
  the_screen->on_resize.RaiseGuarded("resizing");
}

Event<>& OnResize() { return the_screen->on_resize; }

}  // namespace engine::screen
