#pragma once

#include "engine/device/services/ads.h"
#include "engine/scene/component.h"

namespace engine {

/// The ad service's own way to place the banner: it is on for as long as this runs.
/// No shipped scene places it.
class SceneBanner final : public Component {
 public:
  static void Describe(Fields<SceneBanner>& fields) { fields.Add("position", &SceneBanner::position_); }

 private:
  void OnFrame() override {
    Ads::Current().SetBannerPosition(position_);
    Ads::Current().SetBannerOn(true);
  }
  void OnDisable() override { Ads::Current().SetBannerOn(false); }

  BannerPosition position_ = BannerPosition::BottomCenter;
};

}  // namespace engine
