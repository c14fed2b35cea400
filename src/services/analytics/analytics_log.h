#pragma once

#include "engine/device/services/analytics.h"
#include "framework/analytics/analytics_manager.h"

namespace Qor::AnalyticsLog {

/// Passes events on to the analytics service. A run sends either all of its screen views or none.
class AnalyticsServiceLog {
 public:
  /// One run in this many sends them, unless the remote setting says otherwise.
  static constexpr int screenViewReduceFactor = 10;
  /// Its first letter is Cyrillic, as it is on the server.
  static constexpr std::string_view kSamplingSetting = "\u0421uttingScreenViewEvent";

  static void Subscribe();
  static void RefreshCollectScreenViewEvent();

  /// An event that cannot be sent is logged and dropped.
  static void Log(const std::string& event, const AnalyticsManager::Fields& fields);
  /// An integer, a double, or a text of up to 100 characters. Throws for an integer beyond 32 bits.
  static engine::AnalyticsFields::value_type GetParameter(std::string_view key, const AnalyticsManager::Value& value);
};

/// Passes events on to the engine's own analytics.
class AnalyticsEngineLog {
 public:
  static void Subscrbe();
  static void Log(const std::string& event, const AnalyticsManager::Fields& fields);
};

}  // namespace Qor::AnalyticsLog
