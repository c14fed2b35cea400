#include "game/shell/register.h"

#include "framework/core/key_listener.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/shell/level_button.h"
#include "game/shell/level_progression.h"
#include "game/shell/main_menu.h"
#include "game/shell/next_level.h"
#include "game/shell/rate_me_offer.h"
#include "game/shell/scene_switches.h"
#include "game/shell/sleepless_scene_offer.h"
#include "game/shell/tween_init.h"
#include "game/shell/won_panel.h"

namespace Qor {
namespace {

void RegisterSceneChanges(engine::Registry& registry) {
  using namespace SceneManagement;
  registry.Add<GoToSceneButton, SwitchBackToScene>();
  SceneLoaderBase::InitializeSceneOffer<SleeplessSceneOffer>();
  RateMePlugin::RataMeBaseOffer::UseGameOffer<RateMePlugin::RateMeOffer>();
  registry.AfterFirstScene(&TweenInit::InitDefault);
}

void RegisterMapAndPopups(engine::Registry& registry) {
  registry.Add<MainMenu, LevelProgression, LevelButton>();
  registry.Add<NextLevel, WonPanel, WonPopupWindow>();
  KeyListener::IgnoreKeysWhile(&NextLevel::IsOpen);
}

}  // namespace

void RegisterShell(engine::Registry& registry) {
  RegisterSceneChanges(registry);
  RegisterMapAndPopups(registry);
}

}  // namespace Qor
