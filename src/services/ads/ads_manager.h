#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/device/services/ads.h"
#include "framework/core/ads_interop.h"

namespace Qor::ADS::Core {
class BaseBannerLifecycle;
}

namespace Qor {

using engine::AdKind;
using engine::BannerPosition;

/// The game's one way to the ad service, which it starts five seconds into the run. Whoever waits for an ad to close is
/// answered on the next frame when there is none to show.
class AdsManager {
 public:
  using Lifecycle = ADS::Core::BaseBannerLifecycle;

  static constexpr std::string_view lastNetworkPrefs = "LastActiveNetwork";

  static void AwakeManager();

  /// Some kind is enabled, and this is a phone.
  static bool IsAdsEnabled();
  /// All of these are.
  static bool IsAdsEnabled(ADS::AdTypeFlags types);
  /// The service's own answer.
  static bool IsAdsProcessing(AdKind kind);
  /// A rewarded ad is always ready while that kind is off: its reward is then simply granted.
  static bool IsAdReady(AdKind kind);
  /// Both are true during any full-screen ad.
  static bool IsDisplayedInterstitial();
  static bool IsDisplayedRewardedVideo() { return IsDisplayedInterstitial(); }
  /// "Network(creative)"; empty before the first impression of that kind.
  static std::string GetInfoLastActiveAd(AdKind kind);

  // Full-screen ads. While one is on screen, another is answered with true but is not shown, and raises nothing.

  static bool ShowInterstitial(bool ignore_delay = false);
  static bool ShowRewardedVideoAd(bool ignore_delay = false);
  /// Exactly one of the two is called, never inside this call. During another ad they wait for the end of a rewarded
  /// one.
  static void ShowRewardedAd(engine::Callback<> successful, engine::Callback<> fail = {});
  /// The next interstitial waits a whole interval.
  static void ResetLastInterstitialTime();

  /// Just before the service is asked to show.
  static SafeEvent<>& OnInterstitialShown();
  static SafeEvent<>& OnRewardedShown();
  /// Also after a failure or a refusal. A failure drops the full-screen flag before these, a closing after them.
  static SafeEvent<>& OnInterstitialClosed();
  static SafeEvent<>& OnRewardedClosed();
  static SafeEvent<>& OnRewardedComplete();

  // The banner

  static Lifecycle& smallBannerLifecycle();
  /// That policy takes over from the one in force.
  static void SetBannerLifecycle(std::shared_ptr<Lifecycle> lifecycle);

  /// These four overrule the policy until the next fade.
  static void ShowSmallBanner();
  static void ShowSmallBanner(BannerPosition position);
  static void HideSmallBanner();
  static void SetBannerPosition(BannerPosition position);
  /// Ends that at once.
  static void RefreshSmallBannerForCurrentScene();

  static bool GetBannerVisible();
  static engine::BannerSize GetAdSize();
  static BannerPosition GetAdPos();
  /// Zero until the service has started.
  static engine::Vec2 GetBannerSizeInPX();

  static SafeEvent<>& OnBannerShown();
  static SafeEvent<>& OnBannerHidden();

  /// After the enabled kinds have changed, with `IsAdsEnabled()`.
  static SafeEvent<bool>& OnAdsEnabled();
  static SafeEvent<ADS::AdTypeFlags>& OnEnabledAdsChanged() { return ADS::Core::AdsInterop::OnEnabledAdsChanged(); }

  // For older callers

  /// Unlike the calls above, a refusal is not followed by a closed event.
  static bool Show(AdKind kind);
  static bool IsInterstitialReady() { return IsAdReady(AdKind::Interstitial); }
  static bool IsRewardedReady() { return IsAdReady(AdKind::Rewarded); }
  /// `ShowRewardedAd` that answers false for a refusal.
  static bool TryShowRewardedVideoAd(engine::Callback<> successful, engine::Callback<> fail = {},
                                     bool successOnDisabled = false, bool not_used = false);
  /// The same: it never shows an interstitial.
  static bool ShowRewardedElseInterAd(engine::Callback<> successful, engine::Callback<> fail = {},
                                      bool successOnDisabled = false);
  static void RefreshSmallBanner(BannerPosition ad_pos, engine::BannerSize /*ad_size*/) { SetBannerPosition(ad_pos); }
  /// The service spaces the interstitials itself.
  static bool IsInterDelayPassed() { return true; }
  static float GetInterDelayLeft() { return 0; }
  static void SetInterDelayDone() {}

 private:
  friend Lifecycle;

  /// Empty until the service has started.
  static engine::Ref<engine::Ads> bannerView();
  static void SetBannerActiveInternal(bool active);
};

}  // namespace Qor
