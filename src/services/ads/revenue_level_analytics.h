#pragma once

#include <string_view>

#include "engine/device/services/ads.h"

namespace Qor::ADS {

/// Reports, once in an installation, each threshold of ad value that the player passes. The thresholds are a remote
/// value: a JSON object from event names to numbers.
class RevenueLevelAnalytics {
 public:
  static void Init();
  /// What the thresholds measure: "Revenue" in dollars on iOS, and elsewhere "Depth" in impressions.
  static std::string_view GetRevenueLevelKey();
  /// Handles at most one threshold, the highest that has been reached.
  static void Collect(const engine::AdImpression& metadata);

 private:
  static void OnRemoteConfigUpdated();
};

}  // namespace Qor::ADS
