#pragma once

#include "engine/scene/component.h"
#include "services/ads/ads_manager.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace Qor::ADS {

/// Base of a layout that follows the banner.
class BannerListener : public engine::Component {
 public:
  void UpdateBannerPanel();
  /// The banner's corner or edge, in shares of the screen.
  static engine::Vec2 GetAnchor(BannerPosition position);

 protected:
  void OnEnable() override;

  /// `size` is in pixels, and zero while there is no banner.
  virtual void BannerUpdated(engine::Vec2 /*size*/, engine::Vec2 /*anchor*/) {}

 private:
  void OnAdsEnabled(bool) { UpdateBannerPanel(); }
};

/// Keeps its box collider under the banner, so that touches there don't reach the scene.
/// No shipped scene places it.
class BannerPannelCollider final : public BannerListener {
 public:
  static void Describe(engine::Fields<BannerPannelCollider>& fields);

 private:
  void OnWake() override;
  void BannerUpdated(engine::Vec2 size, engine::Vec2 anchor) override;

  float margin = 0.2f;  // a share of the banner's height, added to both measures
  engine::Ref<engine::BoxCollider> collider2d;
  engine::Ref<engine::Camera> mainCamera;
};

}  // namespace Qor::ADS
