#pragma once

#include "engine/core/run.h"
#include "services/ads/base_banner_lifecycle.h"

namespace Qor::ADS {

/// Answers for a scene that changes its layouts in place. It is asked anew after each fade.
class IBannerLayouts {
 public:
  virtual bool IsBannerVisibleForCurrent() const = 0;
  virtual BannerPosition GetBannerPositionForTarget() const = 0;

 protected:
  ~IBannerLayouts() = default;
};

/// Which of the game's scenes show the banner, and where.
class SmallBannerLifecycle final : public SmallBannerAdLifecycle {
 public:
  static constexpr std::string_view gameScene = "game";

  /// The fire brigade's scene manager puts itself here when it wakes. Without one, `gameScene` has no banner. The
  /// policy's own slot, which whoever answers for the scene fills, and so no instance's own.
  static inline engine::PerRun<engine::Ref<IBannerLayouts>> gameLayouts;

  static void StaticAwake();

 private:
  bool IsVisibleOnScene(std::string_view sceneName) const override;
  BannerPosition GetPositionOnScene(std::string_view sceneName) const override;
};

}  // namespace Qor::ADS
