/*
 * Turns the end of a fade into an ad break. OnScreenBecameFullyVisible sets the pause, the pause
 * event shows the ad, and the ad's closed event lifts the pause and raises OnCompleted. The flag
 * isInterstitial spans that stretch, so that a pause set elsewhere starts no ad here. StaticAwake
 * has to run first, because it connects the one instance to the fade and to the events.
 */
#include "game/shell/interstitial_ads_offer_after_fade.h"

#include "framework/core/awake_static.h"
#include "framework/core/pause_manager.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/ads/ads_manager.h"

namespace Aldern {
namespace {

using Qor::AdsManager;
using Qor::PauseManager;
using Qor::Scenes;

constexpr Scenes not_allowed_interstitial[] = {Scenes::None, Scenes::MainMenu, Scenes::RateMeScene};

engine::PerRun<InterstitialAdsOfferAfterFade> trigger;

}  // namespace

void InterstitialAdsOfferAfterFade::StaticAwake() {
  Qor::AwakeStatic::Done();
  Qor::ServiceFade::AddReceiver(&*trigger);
  trigger->Init();
}

void InterstitialAdsOfferAfterFade::Init() {
  using Self = InterstitialAdsOfferAfterFade;
  PauseManager::OnPause() += {this, &Self::PauseManager_OnPause};
  Qor::ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() +=
      {this, &Self::AdsInterop_OnFullscreenAdVisibilityChanged};
  AdsManager::OnInterstitialClosed() += {this, &Self::AdsManager_OnInterstitialClosed};
}

void InterstitialAdsOfferAfterFade::OnScreenBecameFullyVisible() {
  if (std::ranges::count(not_allowed_interstitial, Qor::SceneLoader::GetCurrentScene()) > 0) return;
  if (!AdsManager::IsAdReady(Qor::AdKind::Interstitial)) return;
  // The flag comes before the pause, because PauseManager_OnPause reads it to tell this pause from
  // others.
  isInterstitial = true;
  PauseManager::SetPause(true);
}

void InterstitialAdsOfferAfterFade::PauseManager_OnPause(bool paused) {
  // An ad that is up already serves as well: its end lifts the pause.
  if (paused && isInterstitial && !AdsManager::IsDisplayedInterstitial()) AdsManager::ShowInterstitial();
}

void InterstitialAdsOfferAfterFade::AdsManager_OnInterstitialClosed() {
  // An ad that was not asked for here leaves the pause as it is.
  if (!isInterstitial || !PauseManager::IsPaused()) return;
  PauseManager::SetPause(false);
  isInterstitial = false;
  OnCompleted();
}

// While the ad is appearing, the test on the left ends the check before the exchange, so the flag
// survives until the ad is over.
void InterstitialAdsOfferAfterFade::AdsInterop_OnFullscreenAdVisibilityChanged(bool visible) {
  // Only an ad that has failed to show drops the flag ahead of its closed event.
  if (visible || !std::exchange(isInterstitial, false)) return;
  PauseManager::SetPause(true);
  PauseManager::SetPause(false);
}

}  // namespace Aldern
