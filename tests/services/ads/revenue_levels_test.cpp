/*
 * These cases check that screen views reach both analytics sinks and that ad levels are reported
 * when an impression reaches them. The levels come as JSON in remote values, under one key for
 * depth and another for revenue, and must be served before the game starts.
 */
#include "engine/device/services/analytics.h"
#include "engine/device/services/remote_values.h"
#include "services/ads/revenue_level_analytics.h"
#include "tests/services/ads/ads_fixture.h"

namespace Qor::ADS {
namespace {

using engine::AnalyticsSink;
using testing::Contains;
using testing::HasSubstr;

class RevenueLevels : public AdsFixture {
 protected:
  void StartWithLevels(std::string key, std::string levels) {
    // The first letter of this key is a Cyrillic one; retyped in Latin it would be a different
    // key.
    engine::RemoteValues::Current().served = {{"СuttingScreenViewEvent", "1"}, {key, levels}};
    Start();
  }
};

TEST_F(RevenueLevels, ScreenViewsReachBothSinksAndALevelIsReportedOnceEver) {
  for (int run = 1; run <= 2; ++run) {
    StartWithLevels("QorAdsDepthLevel", R"({"first_ad": 1})");
    robot.Wait(static_cast<float>(Service().settings.banner_refresh_interval));
    GoOnTo("Map");
    // The sinks keep their lines over a restart, so Map is counted once after the first run and
    // twice after the second, while first_ad stays at one.
    EXPECT_THAT(AnalyticsSink::OfService().Lines(), Contains(HasSubstr(R"("screen_name":"Map")")).Times(run));
    EXPECT_THAT(AnalyticsSink::OfEngine().Lines(), Contains(HasSubstr(R"("screen":"Map")")).Times(run));
    EXPECT_THAT(AnalyticsSink::OfService().Lines(), Contains(HasSubstr("first_ad")).Times(1));
    app.Restart();
  }
}

TEST_F(RevenueLevels, EachImpressionReportsOnlyTheHighestLevelReached) {
  engine::Device::Current().platform = engine::Platform::iOS;
  StartWithLevels("QorAdsRevenueLevel", R"({"low": 1, "far": 50, "text": "2", "high": 2.5})");
  const auto last_after_impression = [](double revenue) {
    RevenueLevelAnalytics::Collect({.depth = 100, .lifetime_revenue = revenue});
    return AnalyticsSink::OfService().Lines().back();
  };
  EXPECT_EQ(last_after_impression(2.5), R"({"event":"high","fields":{"value":2.5,"currency":"USD"}})");
  // At 3, "high" is already spent and "text" is a string that does not count, so "low" is
  // reported. At 4 only "far" is left, at 50, so the last line is still the one with 3.0.
  EXPECT_THAT(last_after_impression(3), HasSubstr("low"));
  EXPECT_THAT(last_after_impression(4), HasSubstr(R"("value":3.0)"));
}

}  // namespace
}  // namespace Qor::ADS
