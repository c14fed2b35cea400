#include "game/shell/register.h"

#include "framework/scenes/scene_loader_base.h"
#include "game/shell/rate_me_offer.h"
#include "game/shell/scene_switches.h"
#include "game/shell/sleepless_scene_offer.h"
#include "game/shell/tween_init.h"

namespace Qor {
namespace {

void RegisterSceneChanges(engine::Registry& registry) {
  using namespace SceneManagement;
  registry.Add<GoToSceneButton, SwitchBackToScene>();
  SceneLoaderBase::InitializeSceneOffer<SleeplessSceneOffer>();
  RateMePlugin::RataMeBaseOffer::UseGameOffer<RateMePlugin::RateMeOffer>();
  registry.AfterFirstScene(&TweenInit::InitDefault);
}

}  // namespace

void RegisterShell(engine::Registry& registry) { RegisterSceneChanges(registry); }

}  // namespace Qor
