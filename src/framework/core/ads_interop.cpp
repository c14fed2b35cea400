/*
 * Holds the run's ad state: which kinds are supported and enabled, whether sounds are muted and
 * whether a fullscreen ad is showing. Setters write the state first and then raise the event, so a
 * listener that asks back gets the new value. The enabled kinds also go to the preferences, which
 * decide at the next initialization whether ads are on.
 */
#include "framework/core/ads_interop.h"

#include "engine/core/prefs.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/next_frame_call.h"

namespace Qor::ADS::Core {
namespace {

using engine::Prefs;

struct State {
  void OnFirstUse() { AdsInterop::InitAndGetAd(AdTypeFlags::Everything); }

  AdTypeFlags supportedAds = AdTypeFlags::None;
  AdTypeFlags enabledAdsFlags = AdTypeFlags::None;
  bool muteSoundsField = false;
  bool fullscreenAdVisibleField = false;
  SafeEvent<AdTypeFlags> enabledAdsChange;
  SafeEvent<bool> mutedSoundsChange;
  SafeEvent<bool> fullscreenAdVisibilityChanged;
};

engine::PerRun<State> state;

// The newer preference wins and acts only as a switch: a stored 0 means none, while a stored 3
// with 31 supported gives all 31. The deprecated one counts only when the newer is missing. With
// neither against ads, the kinds already enabled stay, or else all supported ones are taken.
AdTypeFlags KindsToEnable(AdTypeFlags supported) {
  if (Prefs::Has(AdsInterop::enabledAdTypesInPrefs)) {
    return Prefs::GetInt(AdsInterop::enabledAdTypesInPrefs) == 0 ? AdTypeFlags::None : supported;
  }
  if (Prefs::GetInt(AdsInterop::deprecatedAdStateInPrefs) != 0) return AdTypeFlags::None;
  return state->enabledAdsFlags == AdTypeFlags::None ? supported : state->enabledAdsFlags;
}

}  // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supported, AdTypeFlags /*minimum*/) {
  // Must come first, since SetEnabledAds filters by the supported kinds.
  state->supportedAds = supported;
  const AdTypeFlags kinds = KindsToEnable(supported);
  // From none, the kinds are set without storing them or raising the event; a later call goes
  // through the setter, which does both on a change.
  if (state->enabledAdsFlags == AdTypeFlags::None) {
    state->enabledAdsFlags = kinds;
  } else {
    SetEnabledAds(kinds);
  }
  return kinds;
}

AdTypeFlags AdsInterop::supportedAds() { return state->supportedAds; }

void AdsInterop::SetSupportedAds(AdTypeFlags supported) { state->supportedAds = supported; }

AdTypeFlags AdsInterop::enabledAds() { return state->enabledAdsFlags; }

void AdsInterop::SetEnabledAds(AdTypeFlags kinds) {
  // Asking for Small and Rewarded (5) when Small and Interstitial (3) are supported leaves Small
  // (1).
  kinds = kinds & state->supportedAds;
  if (kinds == state->enabledAdsFlags) return;
  Prefs::SetInt(enabledAdTypesInPrefs, static_cast<int>(kinds));
  Prefs::Delete(deprecatedAdStateInPrefs);
  NextFrameCall::SavePrefs();
  state->enabledAdsFlags = kinds;
  state->enabledAdsChange.Invoke(kinds);
}

SafeEvent<AdTypeFlags>& AdsInterop::OnEnabledAdsChanged() { return state->enabledAdsChange; }

bool AdsInterop::isFullscreenAdVisible() { return state->fullscreenAdVisibleField; }

void AdsInterop::SetFullscreenAdVisible(bool visible) {
  state->fullscreenAdVisibleField = visible;
  state->fullscreenAdVisibilityChanged.Invoke(visible);
}

SafeEvent<bool>& AdsInterop::OnFullscreenAdVisibilityChanged() { return state->fullscreenAdVisibilityChanged; }

bool AdsInterop::muteSounds() { return state->muteSoundsField; }

void AdsInterop::SetMuteSounds(bool mute) {
  // Puts in the new value and compares the old one with it, so repeating a value raises no event.
  if (std::exchange(state->muteSoundsField, mute) != mute) state->mutedSoundsChange.Invoke(mute);
}

SafeEvent<bool>& AdsInterop::OnMuteSoundsChanged() { return state->mutedSoundsChange; }

bool AdsInterop::AllowAdditionalAd() {
  return enabledAds() != AdTypeFlags::None &&
         (Utility::EditorBridge::isEditor() || engine::Device::Current().IsMobile());
}

}  // namespace Qor::ADS::Core
