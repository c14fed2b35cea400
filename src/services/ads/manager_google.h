#pragma once

#include "services/ads/ads_manager.h"

namespace Qor {

/// The older face of `AdsManager`, whose extra arguments no longer mean anything.
class ManagerGoogle final : public AdsManager {
 public:
  using AdsManager::HideSmallBanner, AdsManager::Show, AdsManager::ShowInterstitial, AdsManager::ShowRewardedVideoAd,
      AdsManager::ShowSmallBanner;

  static bool Show(AdKind kind, std::string_view /*network*/) { return Show(kind); }
  static bool IsAdmobEnabled() { return IsAdsEnabled(); }
  static void HideSmallBanner(bool /*not_used_arg*/) { HideSmallBanner(); }
  static void ShowSmallBanner(bool /*not_used_arg*/, BannerPosition ad_pos) { ShowSmallBanner(ad_pos); }
  static bool ShowInterstitial(bool /*not_used_arg*/, bool /*ignore_delay*/) { return ShowInterstitial(); }
  static void ShowFullscreenBanner(bool /*not_used_arg*/, bool /*ignore_delay*/) { ShowInterstitial(); }
  static bool ShowRewardedVideoAd(bool /*not_used_arg*/, bool /*ignore_delay*/) { return ShowRewardedVideoAd(); }
};

}  // namespace Qor
