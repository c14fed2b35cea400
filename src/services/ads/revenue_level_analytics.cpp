/*
 * Turns ad impressions into analytics events, one for each level of ad value. The remote config
 * fills a list sorted from the highest threshold down, and `Collect` takes the first level reached
 * out of it. The list forgets what was passed when it is filled again, so a stored flag per event
 * is what prevents a second report.
 */
#include "services/ads/revenue_level_analytics.h"

#include <fmt/format.h>

#include "engine/core/prefs.h"
#include "engine/device/device.h"
#include "framework/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config.h"

namespace Qor::ADS {
namespace {

using Services::RemoteConfig;

struct Level {
  std::string event;
  double threshold;
};

/// Those not yet passed in this run, highest first.
engine::PerRun<std::vector<Level>> config;

bool MeasuresRevenue() { return engine::Device::Current().platform == engine::Platform::iOS; }

}  // namespace

void RevenueLevelAnalytics::Init() { RemoteConfig::Update(&OnRemoteConfigUpdated); }

std::string_view RevenueLevelAnalytics::GetRevenueLevelKey() { return MeasuresRevenue() ? "Revenue" : "Depth"; }

void RevenueLevelAnalytics::OnRemoteConfigUpdated() {
  // The key is "QorAdsRevenueLevel" on iOS and "QorAdsDepthLevel" elsewhere. Without such a
  // dictionary the previous levels stay.
  const auto map = RemoteConfig::GetDictionary(fmt::format("QorAds{}Level", GetRevenueLevelKey()));
  if (!map) return;
  config->clear();
  for (const auto& [event, value] : *map) {
    // Whole and decimal numbers arrive as different types. A value of another type is skipped.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) config->push_back({event, static_cast<double>(*whole)});
    if (const auto* decimal = std::get_if<double>(&value)) config->push_back({event, *decimal});
  }
  std::ranges::stable_sort(*config, std::greater{}, &Level::threshold);
}

void RevenueLevelAnalytics::Collect(const engine::AdImpression& metadata) {
  const double metric = MeasuresRevenue() ? metadata.lifetime_revenue : metadata.depth;
  // With levels 10, 5 and 1 and a metric of 6, this finds 5; the next impression then finds 1.
  const auto reached = std::ranges::find_if(*config, [&](const Level& level) { return level.threshold <= metric; });
  if (reached == config->end()) return;
  // A copy, because the erase invalidates `reached`.
  const std::string event = reached->event;
  // Erased even if an earlier run has sent it, or it would be found again each time and hide the
  // lower levels.
  config->erase(reached);

  const std::string sent_key = "qorAdsAnalytic" + event;
  if (engine::Prefs::GetInt(sent_key) != 0) return;
  engine::Prefs::SetInt(sent_key, 1);
  AnalyticsManager::Log(event, AnalyticsManager::Fields{{"value", metadata.lifetime_revenue}, {"currency", "USD"}});
}

}  // namespace Qor::ADS
