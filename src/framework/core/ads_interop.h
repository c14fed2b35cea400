#pragma once

#include <string_view>

#include "engine/core/enum.h"
#include "framework/core/safe_event.h"

namespace Qor::ADS {

/// A set of ad kinds. The numbers are stored in the preferences.
ENGINE_ENUM(AdTypeFlags, int, None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, MediumRectangle = 16,
            Everything = 31);

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
  return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr AdTypeFlags operator~(AdTypeFlags kinds) {
  return static_cast<AdTypeFlags>(~static_cast<int>(kinds)) & AdTypeFlags::Everything;
}
constexpr bool HasFlag(AdTypeFlags kinds, AdTypeFlags wanted) { return (kinds & wanted) == wanted; }

}  // namespace Qor::ADS

namespace Qor::ADS::Core {

/// Where the ads manager and the rest of the framework meet, so that neither needs to know the other.
class AdsInterop {
 public:
  static constexpr std::string_view enabledAdTypesInPrefs = "typesadsavailable";
  static constexpr std::string_view deprecatedAdStateInPrefs = "AdmobDisabled";

  /// Sets the supported kinds and enables all of them, unless the preferences say that ads are off.
  static AdTypeFlags InitAndGetAd(AdTypeFlags supported, AdTypeFlags minimum = AdTypeFlags::None);

  static AdTypeFlags supportedAds();
  static void SetSupportedAds(AdTypeFlags supported);
  static constexpr AdTypeFlags minimumAds() { return AdTypeFlags::None; }

  static AdTypeFlags enabledAds();
  /// Only the supported ones among them. A change is stored.
  static void SetEnabledAds(AdTypeFlags kinds);
  static SafeEvent<AdTypeFlags>& OnEnabledAdsChanged();

  static bool isFullscreenAdVisible();
  static void SetFullscreenAdVisible(bool visible);
  /// On every write, changed or not: that is what releases a transition whose ad was refused.
  static SafeEvent<bool>& OnFullscreenAdVisibilityChanged();

  static bool muteSounds();
  static void SetMuteSounds(bool mute);
  static SafeEvent<bool>& OnMuteSoundsChanged();

  /// Some kind is enabled, and this is a phone.
  static bool AllowAdditionalAd();
};

}  // namespace Qor::ADS::Core
