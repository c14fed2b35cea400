#pragma once

#include "engine/core/event.h"
#include "framework/scenes/service_fade.h"

namespace Aldern {

/// Each time a fade has cleared and an interstitial is ready, pauses the game for it. The one that the start-up hook
/// makes is among the fade's receivers.
class InterstitialAdsOfferAfterFade final : public engine::Tracked, public Qor::IFadeCallbackReceiver {
 public:
  static void StaticAwake();

  void OnScreenBeganToGetDark() override {}
  void OnScreenBecameFullyVisible() override;

  /// Its interstitial has been closed, and the game goes on. Not raised for one that failed.
  engine::Event<> OnCompleted;

 private:
  void Init();
  void PauseManager_OnPause(bool paused);
  void AdsManager_OnInterstitialClosed();
  void AdsInterop_OnFullscreenAdVisibilityChanged(bool visible);

  bool isInterstitial = false;  // the pause is this trigger's
};

}  // namespace Aldern
