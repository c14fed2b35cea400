/*
 * Connects the scene loading with the engine: its components, the key filter and the start-up
 * step.
 */
#include "framework/scenes/register.h"

#include "framework/core/key_listener.h"
#include "framework/scenes/loading_indicators.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "framework/scenes/service_message.h"

namespace Qor {

void RegisterScenes(engine::Registry& registry) {
  using namespace SceneManagement;
  registry.Add<ServiceFade, ServiceMessage, LoadingIndicator, LoadingPercent, LoadingProgressRect>();
  // Passes the function itself, so that the answer can change as transitions come and go.
  KeyListener::IgnoreKeysWhile(&SceneLoaderBase::IsLoadingLevel);
  registry.AfterFirstScene(&SceneLoaderBase::StaticAwake);
}

}  // namespace Qor
