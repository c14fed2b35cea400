#include "framework/core/register.h"

#include "framework/core/application_event_agent.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/destroy_with_delay.h"
#include "framework/core/key_listener.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/obsoleted_prefab_component.h"
#include "framework/core/orientation_monitor.h"
#include "framework/core/pause_manager.h"
#include "framework/core/splash_movie.h"

namespace Qor {

void RegisterCore(engine::Registry& registry) {
  registry.Add<ApplicationEventAgent, CoroutineHandler, DestroyWithDelay, KeyListener, MainThreadDispatcher,
               NextFrameCall, ObsoletedPrefabComponent, OrientationMonitor>();
  registry.BeforeFirstScene(&SplashMovie::Play);
  registry.AfterFirstScene(&PauseManager::StaticAwake);
}

}  // namespace Qor
