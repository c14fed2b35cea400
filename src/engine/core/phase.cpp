/*
 * Holds the events of the frame's phases and the program's background, focus and quit state in one
 * per-run object, which every function here reads or changes.
 */
#include "engine/core/phase.h"

#include <array>
#include <utility>

#include "engine/core/prefs.h"
#include "engine/core/run.h"

namespace engine {
namespace {

struct Events {
  // Indexed by phase, so `Destruction` must stay the last one: a phase after it would index past
  // the end.
  std::array<Event<>, static_cast<int>(Phase::Destruction) + 1> phases;
  Event<bool> background;
  Event<bool> focus;
  Event<> quit;
  bool in_background = false;
  bool focused = true;
  bool quitting = false;
};

PerRun<Events> events;

}  // namespace

Event<>& OnPhase(Phase phase) { return events->phases[static_cast<int>(phase)]; }

Event<bool>& life::OnBackground() { return events->background; }
Event<bool>& life::OnFocus() { return events->focus; }
Event<>& life::OnQuit() { return events->quit; }

void life::SetBackground(bool in_background) {
  // The new state is stored before the event is raised, so a listener that asks `IsInBackground`
  // gets the new answer.
  if (std::exchange(events->in_background, in_background) == in_background) return;
  events->background.RaiseGuarded("a change of background", in_background);
  // Saved after the listeners have run, so that values they set are written too.
  if (in_background) Prefs::Save();
}

void life::SetFocus(bool focused) {
  if (std::exchange(events->focused, focused) != focused) events->focus.RaiseGuarded("a change of focus", focused);
}

bool life::IsInBackground() { return events->in_background; }
void life::Quit() { events->quitting = true; }
bool life::IsQuitting() { return events->quitting; }

}  // namespace engine
