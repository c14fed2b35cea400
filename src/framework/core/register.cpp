/*
 * Sets up the framework core at program start: it gives the engine's registry the core component
 * types, hooks two static functions in around the first scene, and adds two entries to the hidden
 * menu. The entries are merely stored here; `HiddenWindow` runs the stored extensions when a
 * tester opens the menu.
 */
#include "framework/core/register.h"

#include "framework/core/application_event_agent.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/destroy_with_delay.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/core/key_listener.h"
#include "framework/core/links.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/obsoleted_prefab_component.h"
#include "framework/core/orientation_monitor.h"
#include "framework/core/pause_buttons.h"
#include "framework/core/pause_manager.h"
#include "framework/core/qor_debug.h"
#include "framework/core/qor_settings.h"
#include "framework/core/quality_settings_menu.h"
#include "framework/core/splash_movie.h"

namespace Qor {

void RegisterCore(engine::Registry& registry) {
  registry.Add<ApplicationEventAgent, CoroutineHandler, DestroyWithDelay, KeyListener, MainThreadDispatcher,
               NextFrameCall, ObsoletedPrefabComponent, OrientationMonitor>();
  registry.Add<ExternalLinkComponent, OpenPolicyURL, OpenURL, PauseButton, PauseToggleButton, QualitySettingsMenu>();

  // The movie has to come before the first scene, because `Play` queues it with
  // `LoadForNextScene`; queued later, it would miss the transition that is meant to wait for it.
  registry.BeforeFirstScene(&SplashMovie::Play);
  registry.AfterFirstScene(&PauseManager::StaticAwake);

  using Utility::HiddenMenuExtensions;
  HiddenMenuExtensions::AddUtility("Qor.Utility.QorDebugExtensions.AddDebugToggleToHiddenMenu",
                                   &QorDebugExtensions::AddDebugToggleToHiddenMenu, 100);
  HiddenMenuExtensions::AddUtility("Qor.QorSettings.AddUnlockProgressToHiddenMenu",
                                   &QorSettings::AddUnlockProgressToHiddenMenu);
}

}  // namespace Qor
