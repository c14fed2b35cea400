/*
 * Enters the shell's components in the registry and hooks its policies into the scene loader, the
 * key listener and the ads. RegisterShell does so in three steps: scene changes, then the map and
 * its windows, then the ads. Three start-up functions are only handed over here, to be called
 * after the first scene.
 */
#include "game/shell/register.h"

#include "framework/core/key_listener.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/shell/application_focus_manager.h"
#include "game/shell/interstitial_ads_offer_after_fade.h"
#include "game/shell/level_button.h"
#include "game/shell/level_progression.h"
#include "game/shell/main_menu.h"
#include "game/shell/money_manager.h"
#include "game/shell/money_panel.h"
#include "game/shell/move_banner.h"
#include "game/shell/next_level.h"
#include "game/shell/rate_me_offer.h"
#include "game/shell/scene_switches.h"
#include "game/shell/sleepless_scene_offer.h"
#include "game/shell/small_banner_lifecycle.h"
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
  // Passes the function and not its result, so that the listener can ask anew whether the window
  // is open.
  KeyListener::IgnoreKeysWhile(&NextLevel::IsOpen);
  KeyListener::IgnoreKeysWhile(&WonPanel::IsOpen);
}

void RegisterAdPolicy(engine::Registry& registry) {
  registry.Add<ApplicationFocusManager, MoveBanner, MoneyManager, MoneyPanel>();
  registry.AfterFirstScene(&Aldern::InterstitialAdsOfferAfterFade::StaticAwake);
  // Puts the game's banner policy in place of the ads' default one. SetBannerLifecycle lets the
  // new one take over from the old, so this may come after the default is already in use.
  registry.AfterFirstScene(&ADS::SmallBannerLifecycle::StaticAwake);
}

}  // namespace

void RegisterShell(engine::Registry& registry) {
  RegisterSceneChanges(registry);
  RegisterMapAndPopups(registry);
  RegisterAdPolicy(registry);
}

}  // namespace Qor
