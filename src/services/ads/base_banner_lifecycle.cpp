/*
 * Turns the scene's rule, the overrides and the state of the fade into one wish, `shouldVisible`,
 * and registers the policy with the ordered views to have it granted. Their answer arrives in
 * `OnVisibilityChanged`, which switches the real banner; `HideInternal` skips that detour and
 * switches it off at once. The start of a fade clears the overrides, and its end goes through
 * `RestoreImpression`, which therefore picks up any override set while the screen was dark.
 */
#include "services/ads/base_banner_lifecycle.h"

#include "engine/device/services/scene_banner.h"
#include "engine/scene/scenes.h"
#include "framework/core/utils.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_log.h"

namespace Qor::ADS::Core {
namespace {

bool Refuse(std::string_view reason) {
  log::Info("Banner not visible: {}", reason);
  return false;
}

}  // namespace

void BaseBannerLifecycle::Show() {
  visibleByAPI = Forced::Visible;
  log::Info("Force show banner until end of scene");
  if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
  visibleByAPI = Forced::Hidden;
  log::Info("Force hide banner until end of scene");
  if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position) {
  positionByAPI = position;
  log::Info("Force change banner position to {} until end of scene", NameOf(position));
  if (!screenIsFaded) SetPositionNative(position);
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  visibleByAPI = Forced::No;
  positionByAPI = BannerPosition::Undefined;
  RestoreImpression();
}

void BaseBannerLifecycle::RestoreImpression() {
  if (screenIsFaded) return;
  const std::string& scene = engine::scenes::Active().Name();
  if (!IsVisible(scene)) return HideInternal();
  const BannerPosition position = GetPosition(scene);
  log::Info("Banner can be visible with position {}", NameOf(position));
  // Placed before it is shown, so that it doesn't appear at the old position first.
  SetPositionNative(position);
  ShowInternal();
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  visibleByAPI = Forced::No;
  positionByAPI = BannerPosition::Undefined;
  screenIsFaded = true;
  if (const BannerPosition position = GetPositionOnScreenFade(); position == BannerPosition::Undefined) {
    log::Info("Banner Hidden on screen began to get dark");
    HideInternal();
  } else if (IsAllowedToShow()) {
    // `IsAllowedToShow` has just found the view, so it is used unchecked. This path goes past the
    // ordered views and leaves `visibleNow` and `shouldVisible` as they were.
    AdsManager::bannerView()->SetBannerPosition(position);
    AdsManager::SetBannerActiveInternal(true);
  }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
  screenIsFaded = false;
  RestoreImpression();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  // An answer that comes after the wish has ended is dropped, and so is one that changes nothing.
  if (!shouldVisible || visibleNow == visible) return;
  if (!AdsManager::bannerView()) return log::Warning("Banner show requested before the banner view is created");
  visibleNow = visible;
  log::Info("{}", visible ? "Call Show banner view" : "Banner not visible: found view with higher order");
  AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::TakeOverFrom(BaseBannerLifecycle& previous) {
  visibleNow = previous.visibleNow;
  shouldVisible = previous.shouldVisible;
  visibleByAPI = previous.visibleByAPI;
  positionByAPI = previous.positionByAPI;
  ServiceFade::RemoveReceiver(&previous);
  OrderedViewsManager::RemoveView(&previous);
  // `IsAllowedToShow` passes just for the manager's current policy, so the manager has to install
  // this one before calling here, or no view is registered.
  if (shouldVisible) ShowInternal();
}

bool BaseBannerLifecycle::IsVisible(std::string_view scene) const {
  if (visibleByAPI == Forced::Visible) return true;
  if (visibleByAPI == Forced::Hidden) return Refuse("lifecycle is overridden until end of scene.");
  // The zero scene gets no banner whatever a derived rule says; a forced show still wins, being
  // checked first.
  if (scene != SceneLoaderBase::zero_scene && IsVisibleOnScene(scene)) return true;
  return Refuse(fmt::format("Scene {} in lifecycle black list", scene));
}

BannerPosition BaseBannerLifecycle::GetPosition(std::string_view scene) const {
  if (positionByAPI != BannerPosition::Undefined) return positionByAPI;
  // Without a scene name the banner stays where it is.
  return scene.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene);
}

bool BaseBannerLifecycle::IsAllowedToShow() const {
  if (this != &AdsManager::smallBannerLifecycle()) return false;
  if (!Utils::isEditor() && !engine::Device::Current().IsMobile()) {
    return Refuse("current runtime platform not supported!");
  }
  if (!AdsManager::bannerView()) return Refuse("the banner view is not created yet.");
  if (engine::FindFirst<engine::SceneBanner>()) return Refuse("found BannerAdObject on scene.");
  if (!AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return Refuse("the ads manager is disabled.");
  return true;
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position) {
  if (const auto view = AdsManager::bannerView()) view->SetBannerPosition(position);
  // The hook belongs to derived policies. An exception from it must not keep `RestoreImpression`
  // from going on to show the banner.
  try {
    OnPositionChanged(position);
  } catch (...) {
    QorDebugExtensions::Exception(QorDebug::ADS, "On position changed");
  }
}

void BaseBannerLifecycle::ShowInternal() {
  // The wish is kept even when the show is refused, so that a policy taking over tries again.
  shouldVisible = true;
  if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
  // Cleared before the removal, so that an answer raised by it finds no wish and is dropped.
  visibleNow = shouldVisible = false;
  OrderedViewsManager::RemoveView(this);
  AdsManager::SetBannerActiveInternal(false);
}

}  // namespace Qor::ADS::Core
