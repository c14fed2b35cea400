#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "framework/scenes/service_fade.h"
#include "framework/ui/ordered_views_manager.h"
#include "services/ads/ads_manager.h"

namespace Qor::ADS::Core {

/// Decides when the banner shows and where: by the scene's rule, never during a fade, and beneath every ordered view.
/// A game overrides the rule, and hands its policy to `AdsManager::SetBannerLifecycle`.
class BaseBannerLifecycle : public engine::Tracked, public IFadeCallbackReceiver, public IOrderedView {
 public:
  /// These three overrule the scene's rule until the next fade begins. During a fade they wait for its end.
  void Show();
  void Hide();
  void SetPositionInternal(BannerPosition position);
  void RefreshForCurrentScene();
  /// Applies the active scene's rule, unless the screen is faded.
  void RestoreImpression();

  bool IsVisible() const { return visibleNow; }

  /// True for any other of exactly the same class.
  bool Equals(const IFadeCallbackReceiver& other) const override { return typeid(*this) == typeid(other); }
  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override;
  void OnVisibilityChanged(bool visible) override;

 protected:
  virtual bool IsVisibleOnScene(std::string_view /*sceneName*/) const { return true; }
  virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
  virtual BannerPosition GetPositionOnScene(std::string_view /*sceneName*/) const {
    return BannerPosition::BottomCenter;
  }
  /// `Undefined` hides the banner during fades.
  virtual BannerPosition GetPositionOnScreenFade() const { return BannerPosition::Undefined; }
  virtual void OnPositionChanged(BannerPosition /*position*/) {}

 private:
  friend AdsManager;

  enum class Forced : std::uint8_t { No, Visible, Hidden };

  void TakeOverFrom(BaseBannerLifecycle& previous);
  bool IsVisible(std::string_view scene) const;
  BannerPosition GetPosition(std::string_view scene) const;
  bool IsAllowedToShow() const;
  void SetPositionNative(BannerPosition position);
  void ShowInternal();
  void HideInternal();

  Forced visibleByAPI = Forced::No;
  BannerPosition positionByAPI = BannerPosition::Undefined;
  bool visibleNow = false;
  bool shouldVisible = false;  // wanted, though the ordered views may not have granted it
  bool screenIsFaded = false;
};

}  // namespace Qor::ADS::Core

namespace Qor::ADS {

/// The policy in force until a game brings its own: at the bottom centre of every scene.
class SmallBannerAdLifecycle : public Core::BaseBannerLifecycle {};

}  // namespace Qor::ADS
