#pragma once

#include "services/rateme/rata_me_base_offer.h"

namespace RateMePlugin {

/// Asks for a rating on the way out of the fire brigade or the flood's finale: the first time and the fifth.
class RateMeOffer final : public RataMeBaseOffer {
 public:
  RateMeOffer();

  Qor::SceneNames ScenesList() const override { return rate_me_after_end; }
  std::string OfferScene() const override;
  /// Counts every exit at which it could be.
  bool CanBeShown(const std::string& current_scene) const override;

 private:
  Qor::SceneNames rate_me_after_end;
};

}  // namespace RateMePlugin
