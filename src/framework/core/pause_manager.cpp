/*
 * Keeps a single pause flag and carries each change of it to the time scale, the audio listener
 * and the subscribers. Both the game's SetPause and the application's pause event end in
 * ApplyPauseState; the event is ignored while the game holds the pause or a fullscreen ad is
 * visible. The event is heard only after StaticAwake has subscribed to it.
 */
#include "framework/core/pause_manager.h"

#include "engine/audio/listener.h"
#include "engine/core/clock.h"
#include "framework/core/ads_interop.h"
#include "framework/core/application_event_agent.h"
#include "framework/core/awake_static.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/qor_debug.h"

namespace Qor {
namespace {

struct State {
  SafeEvent<bool> pauseEvent;
  bool pauseState = false;
  bool allowAppPause = true;  // false while the game holds the pause
};

engine::PerRun<State> state;

/// Physics steps come only once somebody has raised the time scale, so this costs nothing until then.
engine::Routine UpdateTimeScale() {
  while (state->pauseState) {
    // Puts the scale back to 0 when other code has raised it during a pause.
    engine::clock::SetScale(0);
    co_await engine::PhysicsStep{};
  }
}

void ApplyPauseState(bool newState) {
  // The new state is stored before anything else happens, so handlers see it in IsPaused, and a
  // repeated request changes nothing and raises no event.
  if (std::exchange(state->pauseState, newState) == newState) return;
  engine::clock::SetScale(newState ? 0 : 1);
  engine::listener::SetPaused(newState);
  if (newState) CoroutineHandler::Start(UpdateTimeScale(), false);
  state->pauseEvent.Invoke(newState);
}

void OnApplicationPause(bool appPause) {
  if (!state->allowAppPause || ADS::Core::AdsInterop::isFullscreenAdVisible()) return;
  QorDebugExtensions::Log(QorDebug::SceneLoader,
                          fmt::format("App pause changed to {} by the engine's event", appPause ? "True" : "False"));
  ApplyPauseState(appPause);
}

}  // namespace

SafeEvent<bool>& PauseManager::OnPause() { return state->pauseEvent; }

bool PauseManager::IsPaused() { return state->pauseState; }

void PauseManager::SetPause(bool pause) {
  // Equal values mean that the hold must change. SetPause(true) during a background pause takes
  // the hold although the state stays the same, so coming back no longer resumes.
  if (state->allowAppPause == pause) {
    state->allowAppPause = !pause;
    QorDebugExtensions::Log(QorDebug::SceneLoader, pause ? "App pause locked" : "App pause unlocked");
  }
  ApplyPauseState(pause);
}

void PauseManager::StaticAwake() {
  AwakeStatic::Done();
  ApplicationEventAgent::OnPause() += &OnApplicationPause;
}

}  // namespace Qor
