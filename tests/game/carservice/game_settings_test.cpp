/*
 * Checks the progress that the car service game keeps in Prefs: task rotations, the rating flag,
 * money and the first-game flags. Several tests write a raw value through Prefs and read it back
 * through GameSettings, or the other way round. A rotation getter returns the present entry and
 * moves the stored one on, so the number and order of calls matter. The closing tests run a
 * Counter in a small scene and try the integer parser.
 */
#include "game/carservice/game_settings.h"

#include "engine/ui/text.h"
#include "game/carservice/counter.h"
#include "game/carservice/my_utils.h"
#include "tests/game/carservice/car_fixture.h"

namespace {

using engine::Prefs;
using testing::ElementsAre;

class GameSettingsTest : public CarFixture {
 protected:
  template <class Next>
  static auto Take(int count, Next next) {
    // Each call of next moves a rotation on, so the vector holds the sequence in call order; a
    // count of zero calls nothing.
    std::vector<decltype(next())> values;
    while (std::ssize(values) < count) values.push_back(next());
    return values;
  }
};

TEST_F(GameSettingsTest, TireTasksRotateAcrossRestarts) {
  const auto visit = [&] {
    // Restarting before each draw means that the position in the rotation has to come from
    // storage, not from memory.
    app.Restart();
    return GameSettings::GetNewTaskTireService();
  };
  EXPECT_THAT(Take(4, visit), ElementsAre(0, 1, 2, 0));
}

TEST_F(GameSettingsTest, RotationsWrapRound) {
  EXPECT_THAT(Take(7, GameSettings::GetBrokenEngineDetail),
              ElementsAre("motor", "battery", "filter1", "filter2", "water1", "water2", "motor"));
  EXPECT_THAT(Take(3, GameSettings::TaskForRefill), ElementsAre("checkBox", "terminal", "checkBox"));
  // The second argument shapes the queue: -3 runs 0, 1, 2 and wraps, while 1 gives 0, 1, 0, 0,
  // which is no plain cycle of two.
  EXPECT_THAT(Take(4, [] { return GameSettings::GetVariableInQueue("three", -3); }), ElementsAre(0, 1, 2, 0));
  EXPECT_THAT(Take(4, [] { return GameSettings::GetVariableInQueue("one", 1); }), ElementsAre(0, 1, 0, 0));
}

TEST_F(GameSettingsTest, AnUnknownEnginePartIsNotStored) {
  GameSettings::SetBrokenEngineDetail("water2");
  GameSettings::SetBrokenEngineDetail("wing");
  EXPECT_EQ(GameSettings::GetBrokenEngineDetail(), "water2");
}

// As after an update that renamed one: what names nothing starts the rotation again, so every task can be won.
TEST_F(GameSettingsTest, AStoredValueThatNamesNoTaskStartsTheRotationAgain) {
  for (const std::string_view stored : {"wing", "7", "", "Motor"}) {
    Prefs::SetString("BrokenEngineDetail", stored);
    EXPECT_THAT(Take(2, GameSettings::GetBrokenEngineDetail), ElementsAre("motor", "battery")) << stored;
    Prefs::SetString("RefillTask", stored);
    EXPECT_THAT(Take(2, GameSettings::TaskForRefill), ElementsAre("checkBox", "terminal")) << stored;
  }
  // A number under a key that is read as text names no part either.
  Prefs::SetInt("BrokenEngineDetail", 3);
  EXPECT_EQ(GameSettings::GetBrokenEngineDetail(), "motor");
  // Valid tasks are 0 to 2. Both neighbours of that range and both ends of int are tried, since
  // adding one to the largest int would overflow.
  for (const int stored : {-1, std::numeric_limits<int>::min(), 3, std::numeric_limits<int>::max()}) {
    Prefs::SetInt("CurrentTaskTireService", stored);
    EXPECT_THAT(Take(2, GameSettings::GetNewTaskTireService), ElementsAre(0, 1)) << stored;
  }
}

TEST_F(GameSettingsTest, TheRatingFlagRisesWhenTheTaskCounterReachesThreeAndSeven) {
  for (int expected = 0; expected < 9; ++expected) {
    GameSettings::TaskIsComplete();
    // The first call stores 0 and the ninth 8; the default of -5 tells a missing key from a stored
    // 0.
    EXPECT_EQ(Prefs::GetInt("CurrentTask", -5), expected);
    EXPECT_EQ(GameSettings::GetRateModuleState(), expected == 3 || expected == 7) << expected;
  }
  // A counter at -1 is left alone, and one at the largest int stays there instead of wrapping.
  Prefs::SetInt("CurrentTask", -1);
  GameSettings::TaskIsComplete();
  EXPECT_EQ(Prefs::GetInt("CurrentTask"), -1);
  Prefs::SetInt("CurrentTask", std::numeric_limits<int>::max());
  GameSettings::TaskIsComplete();
  EXPECT_EQ(Prefs::GetInt("CurrentTask"), std::numeric_limits<int>::max());
}

TEST_F(GameSettingsTest, ANewGameKeepsWhatWasPlayed) {
  GameSettings::FirstGameOver(firstGame::firstCarWash);
  GameSettings::SetNewHangar("A");
  GameSettings::NewGame();
  EXPECT_EQ(GameSettings::GetGameMoney(), 120);
  EXPECT_EQ(Prefs::GetInt("firstWorkshop"), 1);
  EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstCarWash));
  EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstEntry));
  EXPECT_THAT(GameSettings::GetListHangars(), ElementsAre("", "A"));
}

TEST_F(GameSettingsTest, MusicAndSoundsShareOneSwitch) {
  Open();
  GameSettings::EnableMusic(false);
  EXPECT_FALSE(GameSettings::IsSoundsEnabled());
}

TEST_F(GameSettingsTest, TheCounterStoresARewardOnlyOnceItHasCountedIt) {
  GameSettings::SetGameMoney(120);
  Open("- {name: Purse, with: {ui.Text: , Counter: {quantityMoney: ., speed: 10}}}");
  const auto label = At("Purse")->Get<engine::ui::Text>();
  EXPECT_EQ(label->text, "120");
  At("Purse")->Get<Counter>()->Calculation(20);
  // At speed 10 the reward of 20 takes 2 s, so after 1.05 s the label has counted 10 of it while
  // the store still holds 120.
  app.Wait(1.05f);
  EXPECT_EQ(label->text, "130");
  EXPECT_EQ(GameSettings::GetGameMoney(), 120);
  app.Wait(1.5f);
  EXPECT_EQ(label->text, "140");
  EXPECT_EQ(GameSettings::GetGameMoney(), 140);
  EXPECT_EQ(At("Purse")->LocalScale().x, 1);
}

TEST(MyUtilsTest, WhatIsNoIntegerReadsAsZero) {
  EXPECT_EQ(MyUtils::ParseString("3"), 3);
  EXPECT_EQ(MyUtils::ParseString("3x"), 0);
}

}  // namespace
