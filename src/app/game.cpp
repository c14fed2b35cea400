/*
 * Puts together the whole game by handing one registry to each module in turn: the engine, then
 * the framework and its services, then the shell and the separate games. Nothing is returned, as
 * the registry collects the result.
 */
#include "app/game.h"

#include "engine/all/register.h"
#include "framework/appstore/register.h"
#include "framework/core/register.h"
#include "framework/hiddenmenu/register.h"
#include "framework/localization/register.h"
#include "framework/scenes/register.h"
#include "framework/ui/register.h"
#include "game/carservice/register.h"
#include "game/firebrigade/register.h"
#include "game/flight/register.h"
#include "game/kit/register.h"
#include "game/laboratory/register.h"
#include "game/shell/register.h"
#include "services/ads/register.h"
#include "services/analytics/register.h"
#include "services/appupdate/register.h"
#include "services/audio/register.h"
#include "services/bundles/register.h"
#include "services/rateme/register.h"
#include "services/remoteconfig/register.h"

namespace app {

void RegisterGame(engine::Registry& registry) {
  // The order matters, because start-up hooks follow it. A new module belongs after those whose
  // start-up it relies on, so one used by the games has to stand before RegisterFlight, the first
  // of them.
  engine::RegisterEngine(registry);
  Qor::RegisterCore(registry);
  Qor::RegisterUi(registry);
  Qor::RegisterHiddenMenu(registry);
  Qor::RegisterScenes(registry);
  Qor::RegisterLocalization(registry);
  Qor::Audio::RegisterSound(registry);
  Qor::RegisterBundles(registry);
  RegisterKit(registry);
  Qor::Services::RegisterAppUpdate(registry);
  RateMePlugin::RegisterRateMe(registry);
  Qor::RegisterAppStore(registry);
  Qor::RegisterAnalyticsSinks(registry);
  Qor::RegisterRemoteConfig(registry);
  Qor::RegisterAds(registry);
  Qor::RegisterShell(registry);
  QorStudio::RegisterFlight(registry);
  Deepmora::RegisterLaboratory(registry);
  RegisterFireBrigade(registry);
  RegisterCarService(registry);
}

}  // namespace app
