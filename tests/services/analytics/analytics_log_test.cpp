/*
 * These cases send events through the analytics manager and compare the last line that arrives at
 * each of two sinks, the service's and the engine's. The two take the same fields but write them
 * in their own types and under their own names. Screen views are also sampled by a remote value,
 * N, by which about one draw in N sends them.
 */
#include "services/analytics/analytics_log.h"

#include <gmock/gmock.h>

#include "engine/device/services/remote_values.h"
#include "services/analytics/register.h"
#include "tests/support/test_app.h"

namespace Qor::AnalyticsLog {
namespace {

using engine::AnalyticsSink;
using Fields = AnalyticsManager::Fields;

class Sinks : public testing::Test {
 protected:
  void Start(std::string sampling) {
    // The value is served before the app starts, so that the start already finds it.
    engine::RemoteValues::Current().served["СuttingScreenViewEvent"] = std::move(sampling);
    app.StartWith("[]");
    app.Frames(5);
  }

  static std::string AtService() { return AnalyticsSink::OfService().Lines().back(); }
  static std::string AtEngine() { return AnalyticsSink::OfEngine().Lines().back(); }

  TestApp app{&RegisterAnalyticsSinks, {.device = "phone"}};
};

TEST_F(Sinks, EachGetsTheFieldsInItsOwnTypes) {
  Start("1");
  AnalyticsManager::Log("Won",
                        Fields{{"i", 3}, {"l", std::int64_t{4}}, {"d", 0.5}, {"b", true}, {"t", " hi "}, {"n", {}}});
  // The service takes numbers as numbers, trims text and turns an empty value into 0. The engine's
  // sink writes the 64-bit and fractional numbers as text and leaves spaces alone.
  EXPECT_EQ(AtService(), R"({"event":"Won","fields":{"i":3,"l":4,"d":0.5,"b":"True","t":"hi","n":0}})");
  EXPECT_EQ(AtEngine(), R"({"event":"Won","fields":{"i":3,"l":"4","d":"0.5","b":"True","t":" hi ","n":""}})");

  AnalyticsManager::Log("LogScreen", Fields{{"mode", 2}, {"message", "Map"}});
  // The service gets a screen view under its own event name, with the message as the screen's
  // name. The engine's sink keeps the name LogScreen and drops the mode.
  EXPECT_EQ(AtService(),
            R"({"event":"screen_view","fields":{"screen_class":"game.scene","screen_name":"Map","mode":2}})");
  EXPECT_EQ(AtEngine(), R"({"event":"LogScreen","fields":{"screen":"Map"}})");
}

TEST_F(Sinks, TheServiceCutsLongTextsAndDropsWhatItCannotSend) {
  Start("1");
  AnalyticsServiceLog::Log(std::string(45, 'e'), {{"t", std::string(150, 't')}});
  // Padding an empty string gives 40 times "e" and 100 times "t", the lengths to which 45 and 150
  // are cut. Doubled braces stand for single ones.
  const std::string cut = fmt::format(R"({{"event":"{:e<40}","fields":{{"t":"{:t<100}"}}}})", "", "");
  EXPECT_EQ(AtService(), cut);

  // 2 to the 40th does not fit in 32 bits, and the screen view after it has no message. Both are
  // dropped, so the last line is still the cut one.
  AnalyticsServiceLog::Log("Won", {{"score", std::int64_t{1} << 40}});
  AnalyticsServiceLog::Log("LogScreen", {{"nameless", 1}});
  EXPECT_EQ(app.Claim("AnalyticsServiceLog"), 2);
  EXPECT_EQ(AtService(), cut);
}

TEST_F(Sinks, OneDrawInNSendsAllItsScreenViewsAndTheOthersNone) {
  Start("4");
  int senders = 0;
  for (int draw = 0; draw < 200; ++draw) {
    const std::size_t before = AnalyticsSink::OfService().Lines().size();
    // Draws anew whether this run sends its screen views. Both views logged below must share the
    // result, so 0 or 2 lines arrive, never 1.
    AnalyticsServiceLog::RefreshCollectScreenViewEvent();
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, "Map");
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, "Office");
    const std::size_t sent = AnalyticsSink::OfService().Lines().size() - before;
    ASSERT_THAT(sent, testing::AnyOf(0u, 2u));
    senders += sent > 0;
  }
  // 200 draws at one in 4 give 50 on average, with a standard deviation of about 6.1, so the
  // margin of 18 is nearly three deviations.
  EXPECT_NEAR(senders, 50, 18);
}

}  // namespace
}  // namespace Qor::AnalyticsLog
