/*
 * Keeps layouts in step with the banner by passing on its pixel size and screen anchor, read anew
 * from the ads manager on enabling and after its shown, hidden and enabled events. The collider
 * turns those pixels into world units through the camera.
 */
#include "services/ads/banner_listener.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "framework/ui/get_screen.h"

namespace Qor::ADS {

using engine::Vec2;

void BannerListener::UpdateBannerPanel() {
  if (!AdsManager::GetBannerVisible()) return BannerUpdated({}, GetAnchor(BannerPosition::BottomCenter));
  BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
}

Vec2 BannerListener::GetAnchor(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopCenter:
      return {0.5f, 1};
    case BannerPosition::TopLeft:
      return {0, 1};
    case BannerPosition::TopRight:
      return {1, 1};
    case BannerPosition::BottomCenter:
      return {0.5f, 0};
    case BannerPosition::BottomRight:
      return {1, 0};
    default:
      return {0, 0};
  }
}

void BannerListener::OnEnable() {
  // Reads the present state first: a banner already up at this point would otherwise be missed.
  UpdateBannerPanel();
  Listen(AdsManager::OnBannerShown(), {this, &BannerListener::UpdateBannerPanel});
  Listen(AdsManager::OnBannerHidden(), {this, &BannerListener::UpdateBannerPanel});
  Listen(AdsManager::OnAdsEnabled(), {this, &BannerListener::OnAdsEnabled});
}

void BannerPannelCollider::Describe(engine::Fields<BannerPannelCollider>& fields) {
  fields.Add("margin", &BannerPannelCollider::margin);
}

void BannerPannelCollider::OnWake() {
  collider2d = Get<engine::BoxCollider>();
  mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
  if (!collider2d) return;
  const auto to_world = [&](Vec2 pixel) { return mainCamera ? Vec2(mainCamera->ScreenToWorld(pixel)) : Vec2{}; };
  const Vec2 extent = to_world(size) - to_world({});
  // The scalar widens both sides: an extent of 6 by 1 gives 6.2 by 1.2, and a zero extent stays
  // zero.
  collider2d->SetSize(extent + extent.y * margin);
  // Shifts the box inward from the anchor point: at {0.5, 0} up by half the banner's height, at
  // {1, 1} left and down by half.
  collider2d->SetOffset((0.5f - anchor) * extent);
  GetObject().SetPosition({to_world(anchor * Vec2(engine::screen::Size())), 0});
}

}  // namespace Qor::ADS
