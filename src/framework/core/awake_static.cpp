/*
 * Holds one switch for the run, on at first; while it is off, a hook that calls Done is cut short
 * by the exception.
 */
#include "framework/core/awake_static.h"

#include "engine/core/run.h"

namespace Qor {
namespace {

struct Switch {
  bool on = true;
};

engine::PerRun<Switch> hooks;

}  // namespace

bool AwakeStatic::enabled() { return hooks->on; }

void AwakeStatic::SetEnabled(bool enabled) { hooks->on = enabled; }

void AwakeStatic::Done() {
  if (!enabled()) throw SkipAwakeStatic();
}

}  // namespace Qor
