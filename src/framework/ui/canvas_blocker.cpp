/*
 * Keeps each of the two events in a function-local static, so all blockers and listeners share
 * them.
 */
#include "framework/ui/canvas_blocker.h"

#include "engine/core/run.h"

namespace Qor {

engine::Event<bool>& CanvasBlocker::OnCanvasLocked() {
  static engine::PerRun<engine::Event<bool>> event;
  return *event;
}

engine::Event<>& CanvasBlocker::OnClick() {
  static engine::PerRun<engine::Event<>> event;
  return *event;
}

}  // namespace Qor
