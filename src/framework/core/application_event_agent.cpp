/*
 * Relays the engine's background, focus and quit events to the program's own listeners.
 * Subscribing creates the agent when there is none, and on waking it hooks itself to the engine.
 */
#include "framework/core/application_event_agent.h"

#include "engine/core/phase.h"
#include "engine/core/prefs.h"

namespace Qor {
namespace {

// Kept outside the agent, so that there is an event to refer to before the agent exists.
struct Events {
  SafeEvent<bool> applicationPause;
  SafeEvent<bool> applicationFocus;
  SafeEvent<> applicationQuit;
};

engine::PerRun<Events> events;

// Listeners run before the save, so preferences they write while quitting are stored too.
void Quit() {
  events->applicationQuit.Invoke();
  engine::Prefs::Save();
}

}  // namespace

AgentEvent<ApplicationEventAgent, bool> ApplicationEventAgent::OnPause() { return events->applicationPause; }
AgentEvent<ApplicationEventAgent, bool> ApplicationEventAgent::OnFocus() { return events->applicationFocus; }
AgentEvent<ApplicationEventAgent> ApplicationEventAgent::OnQuit() { return events->applicationQuit; }

bool ApplicationEventAgent::BeforeSubscribe() {
  CheckAgent();
  return true;
}

void ApplicationEventAgent::OnAgentWake() {
  engine::life::OnBackground() += {this, [](bool paused) { events->applicationPause.Invoke(paused); }};
  engine::life::OnFocus() += {this, [](bool focused) { events->applicationFocus.Invoke(focused); }};
  engine::life::OnQuit() += {this, &Quit};
}

}  // namespace Qor
