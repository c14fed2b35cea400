/*
 * Gives components their routines, timed calls and listeners, and passes changes of state on to
 * `Lifecycle`, which decides what hooks run.
 */
#include "engine/scene/component.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/timed_calls.h"
#include "engine/scene/lifecycle.h"

namespace engine {

std::string Component::Label() const { return fmt::format("{} on {}", Tracked::Label(), object_->Label()); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Lifecycle::Refresh(*this);
}

void Component::Remove() { Lifecycle::Doom(*this); }

Routine Component::Start(Routine routine, std::string_view name) {
  if (!object_->IsActive()) {
    log::Warning("{} is inactive and cannot start a routine", Label());
    return {};
  }
  // Until this is set, `StopRoutines` returns at once, which keeps it cheap for components that
  // have started none when a whole tree goes inactive.
  has_routines_ = true;
  return StartRoutine(this, std::move(routine), name);
}

void Component::StopRoutines(std::string_view name) {
  if (has_routines_) engine::StopRoutines(this, name);
}

void Component::CallLater(Callback<> callback, float delay, float period) {
  CallAfter(this, std::move(callback), delay, period);
}

void Component::ThrowUnlessRunning() const {
  if (!running_) throw std::logic_error(fmt::format("{} listens only while it runs", Label()));
}

void Component::StopListening() {
  // The list is emptied before the first `stop` runs, so a change to `listening_` on the way
  // cannot disturb the loop.
  for (const Listening& listening : std::exchange(listening_, {})) {
    // An empty holder stands for an event that lasts the whole run. A holder that has died took
    // its event with it, so `stop` must not touch it.
    if (listening.holder.IsEmpty() || listening.holder.IsAlive()) listening.stop();
  }
}

void Component::CancelCalls(const Callback<>& callback) { engine::CancelCalls(this, callback); }

}  // namespace engine
