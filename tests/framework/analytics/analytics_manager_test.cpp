/*
 * Sends events through AnalyticsManager and compares what its subscribers hear. The fixture's sink
 * turns each event into one line of text in heard, the name, a space and then the fields, so a
 * test can check order and content together. The app starts as a phone, and errors that a test
 * expects are taken from the log with Claim.
 */
#include "framework/analytics/analytics_manager.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "tests/support/test_app.h"

namespace Qor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Fields = AnalyticsManager::Fields;

class Analytics : public testing::Test {
 protected:
  Analytics() { AnalyticsManager::OnLogEvent() += sink; }

  void Load(std::string_view scene) {
    const auto load = engine::scenes::Load(scene);
    // The load finishes over later frames, so the app must be played until it is done.
    ASSERT_TRUE(app.Until([&] { return load->IsDone(); }));
  }

  std::vector<std::string> heard;
  engine::Tracked owner;
  TestApp app{[](engine::Registry&) {}, {.device = "phone"}};
  // Kept as a member so that a test can unsubscribe this very callback and add it again.
  const engine::Callback<const std::string&, const Fields&> sink{
      &owner, [this](const std::string& name, const Fields& fields) {
        heard.push_back(name + ' ' + AnalyticsManager::ConvertFieldsToString(fields));
      }};
};

TEST_F(Analytics, OnlyAPhoneSends) {
  AnalyticsManager::Log(AnalyticsEvents::Promo, "");
  AnalyticsManager::Log("LevelStart", "Forest");
  AnalyticsManager::LogEvent("Custom", "b:1;a:2");
  // From here on the app is no phone, so the start event must not turn up in heard.
  engine::Device::Current().platform = engine::Platform::Linux;
  AnalyticsManager::LogStartApplication();
  EXPECT_THAT(heard, ElementsAre("Promo ", "LevelStart message:Forest", "Custom b:1;a:2"));
}

TEST_F(Analytics, ANameHasOneToFortyCharacters) {
  for (const std::size_t length : {0u, 40u, 41u}) AnalyticsManager::Log(std::string(length, 'a'));
  EXPECT_THAT(heard, ElementsAre(std::string(40, 'a') + ' '));
  // Lengths 0 and 41 are each refused with a log entry, while 40 still passes.
  EXPECT_EQ(app.Claim("Param names can be 1..40 characters long!"), 2);
}

TEST_F(Analytics, AThrowingSinkStopsLaterOnesAndStays) {
  // Taking the sink out and adding it again puts it behind the throwing one.
  AnalyticsManager::OnLogEvent() -= sink;
  AnalyticsManager::OnLogEvent() += {&owner, [](const std::string&, const Fields&) { throw std::runtime_error("x"); }};
  AnalyticsManager::OnLogEvent() += sink;
  AnalyticsManager::Log("One");
  AnalyticsManager::Log("Two");
  EXPECT_THAT(heard, IsEmpty());
  // Two errors for two events show that the throwing subscriber was not removed after the first.
  EXPECT_EQ(app.Claim("Qor Analytics ► Log Event runtime_error - x"), 2);
}

TEST_F(Analytics, PiecesBecomeTypedFields) {
  // Only unsigned numbers that fit become typed: 012 gives 12, but 9999999999 exceeds a 32-bit int
  // and -4 has a sign, so both stay text. A piece without a key goes under message, a piece of
  // bare colons gives nothing, and a repeated key keeps its last value.
  const std::pair<std::string_view, Fields> kCases[] = {
      {"level: 012 ;time:3.5;;mode:easy;word", {{"level", 12}, {"time", 3.5f}, {"mode", "easy"}, {"message", "word"}}},
      {"a:1.2.3;b:9999999999;c:-4;d: ;e:.", {{"a", "1.2.3"}, {"b", "9999999999"}, {"c", "-4"}, {"d", ""}, {"e", "."}}},
      {" a::1:2;:;7", {{" a", 1}, {"message", "7"}}},
      {"a:1;b:2;a:3", {{"a", 3}, {"b", 2}}},
  };
  for (const auto& [message, fields] : kCases) {
    EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss(message), fields) << message;
  }
}

TEST_F(Analytics, EachChangeOfSceneIsReportedOnceUnlessItsNameIsBlanked) {
  for (const char* scene : {"Beach", "Secret", "None"}) app.Write(fmt::format("{}.scene.yaml", scene), "objects: []");
  // The name comes by reference, so clearing it here is what suppresses the report.
  AnalyticsManager::OnScreenViewLog() += {&owner, [](std::string& name, engine::Scene&) {
                                            if (name == "Secret") name.clear();
                                          }};
  app.Start("Beach");
  Load("None");
  Load("Secret");
  // The mode is added to later names, as in Beach_2; setting it reports nothing by itself. The
  // scene None is left out without the handler's help.
  AnalyticsManager::SetGameMode(2);
  Load("Beach");
  EXPECT_THAT(heard, ElementsAre("LogScreen message:Beach", "LogScreen message:Beach_2"));
}

}  // namespace
}  // namespace Qor
