#pragma once

#include "engine/scene/component.h"
#include "services/ads/ads_manager.h"

/// Lets a control move the banner, until the next fade.
/// No shipped scene places it.
class MoveBanner final : public engine::Component {
 public:
  static void Describe(engine::Fields<MoveBanner>& fields) {
    fields.Operation("MoeToTop", &MoveBanner::MoeToTop);
    fields.Operation("MoeToBottom", &MoveBanner::MoeToBottom);
  }

  void MoeToTop() { Qor::AdsManager::SetBannerPosition(Qor::BannerPosition::TopCenter); }
  void MoeToBottom() { Qor::AdsManager::SetBannerPosition(Qor::BannerPosition::BottomCenter); }
};
