/*
 * Checks the general helpers: shuffles and random picks, enum and text conversion, stored time
 * stamps, fades, the aspect ratio and a typed store of variables. Random results are judged either
 * by counting many draws against the expected shares, or by predicting the draws from a copy of
 * the dice. The tests share nothing but the fixture, which gives each its own app.
 */
#include "framework/core/utils.h"

#include "engine/core/prefs.h"
#include "engine/core/screen.h"
#include "engine/ui/graphic.h"
#include "framework/core/buffer_manager.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/random_list.h"
#include "framework/core/weighted_random.h"
#include "tests/framework/core/core_fixture.h"

namespace Qor {
namespace {

using namespace std::chrono_literals;
using engine::Object;
using engine::Ref;
using testing::UnorderedElementsAre;
using Toolbox = CoreFixture;

ENGINE_ENUM(Fruit, int, Apple, Pear);
// Drill has the same number as Pear, so the buffer test can show that a key's type counts too.
ENGINE_ENUM(Tool, int, Saw, Drill);
// The gaps between the values make sure that the next value is found by entry and not by adding
// one.
ENGINE_ENUM(Gear, int, Start, Low = 2, High = 5);

TEST_F(Toolbox, ShufflingGivesEveryOrderAndMayLeaveTheOriginalAlone) {
  std::vector list{1, 2, 3};
  std::map<std::vector<int>, int> seen;
  // The second argument asks for a shuffled copy. Six orders share 6000 runs, so each should come
  // about 1000 times.
  for (int i = 0; i < 6000; ++i) ++seen[Utils::Shuffle(list, true)];
  EXPECT_EQ(list, (std::vector{1, 2, 3}));
  EXPECT_EQ(seen.size(), 6u);
  for (const auto& [order, times] : seen) EXPECT_NEAR(times, 1000, 100);
}

TEST_F(Toolbox, TheGamesDealSwapsEachInTurnWithAnyOfThemAll) {
  // Three items and three draws: 27 equally likely ways to six orders, so some orders come more often than others.
  const std::map<std::vector<int>, int> ways{{{1, 2, 3}, 4}, {{1, 3, 2}, 5}, {{2, 1, 3}, 5},
                                             {{2, 3, 1}, 5}, {{3, 1, 2}, 4}, {{3, 2, 1}, 4}};
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 27000; ++i) {
    // A copy of the dice foretells the draws without using them up, so the shuffle below gets the
    // same numbers.
    engine::Dice ahead = engine::chance::TheDice();
    std::vector list{1, 2, 3};
    std::vector expected = list;
    // One draw for each item in turn, from all three positions and not just the remaining ones;
    // changing the number or order of draws breaks the comparison.
    for (int& item : expected) std::swap(item, expected[static_cast<std::size_t>(ahead.Range(0, 3))]);
    Utils::ShuffleEachWithAny(list);
    ASSERT_EQ(list, expected) << "seeded runs depend on these very draws";
    ++seen[list];
  }
  // There are 1000 runs for each of the 27 ways, so an order with 4 ways is expected 4000 times
  // and one with 5 ways 5000 times.
  for (const auto& [order, times] : ways) EXPECT_NEAR(seen[order], times * 1000, 250);
}

TEST_F(Toolbox, APickGoesRoundToWhatFits) {
  const std::vector list{1, 2, 3};
  const auto parent = Object::Create("Parent");
  for (const char* name : {"a", "b", "c"}) Object::Create(name, parent);
  const auto only_a = [](Ref<Object> child) { return child->Name() == "a" ? child : nullptr; };
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Utils::GetRandomElement(list, [](int n) { return n == 1; }), 1);
    // When nothing fits the filter, a list still yields one of its elements. An object without
    // children yields null, and an empty list throws.
    EXPECT_THAT(list, testing::Contains(Utils::GetRandomElement(list, [](int) { return false; })));
    EXPECT_EQ(Utils::GetRandomElement(*parent, only_a), parent->Child(0));
  }
  EXPECT_FALSE(Utils::GetRandomElement(*parent->Child(0), only_a));
  EXPECT_THROW(Utils::GetRandomElement(std::vector<int>{}), std::invalid_argument);
}

TEST_F(Toolbox, ARandomListRepeatsOneOrder) {
  Utility::RandomList<int> list{1, 2, 3};
  // Braces evaluate the calls from left to right, which the comparison with the indices relies on.
  const std::vector round{list.Get(), list.Get(), list.Get()};
  EXPECT_THAT(round, UnorderedElementsAre(1, 2, 3));
  // The position moves on before it is read, so a round starts at index 1 and ends at index 0.
  EXPECT_EQ(round, (std::vector{list[1], list[2], list[0]}));
  EXPECT_EQ(round, (std::vector{list.Get(), list.Get(), list.Get()}));
  list.clear();
  EXPECT_EQ(list.Get(), 0);
}

TEST_F(Toolbox, WeightsGiveTheChances) {
  const std::vector<float> weights{1, 0, 3, 6};
  std::vector<int> times(weights.size());
  for (int i = 0; i < 10000; ++i) ++times.at(static_cast<std::size_t>(WeightedRandom::RandomW(weights)));
  // The weights add up to 10, so 10000 draws give about 1000 for each unit of weight. For weight 0
  // the tolerance is 0 as well: that index must not come up at all.
  for (std::size_t i = 0; i < weights.size(); ++i) EXPECT_NEAR(times[i], weights[i] * 1000, weights[i] * 80);
  EXPECT_EQ(WeightedRandom::RandomW({}), -1);
}

TEST_F(Toolbox, TextsAndLists) {
  EXPECT_EQ(Utils::ToEnum<Fruit>("pear"), Fruit::Pear);
  EXPECT_EQ(Utils::ToEnum("plum", Fruit::Pear), Fruit::Pear);
  EXPECT_EQ(Utils::GetNextEnumValueOf(Gear::Start), Gear::Low);
  EXPECT_EQ(Utils::GetNextEnumValueOf(Gear::Low), Gear::High);
  EXPECT_EQ(Utils::GetNextEnumValueOf(Gear::High), Gear::Start);
  // Numeric entities that end in a semicolon are removed, not decoded; named ones and the
  // unfinished one at the end stay as they are.
  EXPECT_EQ(Utils::UnencodeHtml("it&#39;s &amp; &#8;&#9"), "its &amp; &#9");
  EXPECT_EQ(Utils::ConvertToString(std::vector{7, 8}), "Length = 2\n0:\t7\n1:\t8\n");
  EXPECT_EQ(Utils::ConvertToString(std::map<std::string, int>{{"a", 1}}), "Length = 1\na:\t1\n");
  // An index outside the list returns an unchanged copy.
  EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector{7, 8}, -1), (std::vector{7, 8}));
  EXPECT_EQ(Utils::CopyAndRemoveAt(std::vector{7, 8}, 0), (std::vector{8}));
}

TEST_F(Toolbox, StampsAndTheInstallationsIdAreStored) {
  engine::Prefs::SetString("garbled", "noon");
  for (const bool fallback : {false, true}) {
    EXPECT_EQ(Utils::HasTimePassed("missing", 2, fallback), fallback);
    EXPECT_EQ(Utils::HasTimePassed("garbled", 2, fallback), fallback);
  }
  Utils::SetCurrentTimeToPref("rated");
  const std::string id = Utils::GetUID();
  // Another seed would give a newly made id another value, so equal ids after the restart mean
  // that the stored one was read.
  app.Settings().seed = 2;
  app.Restart();

  EXPECT_EQ(Utils::GetUID(), id);
  engine::clock::SkipCalendar(47h);
  // 47 hours are less than two days, and 49 are more. Each fallback is the opposite of the
  // expected answer, so the stored stamp must have decided.
  EXPECT_FALSE(Utils::HasTimePassed("rated", 2, true));
  engine::clock::SkipCalendar(2h);
  EXPECT_TRUE(Utils::HasTimePassed("rated", 2, false));
}

TEST_F(Toolbox, AFadeRunsInRealTimeAndSwitchesItsObject) {
  engine::clock::SetScale(0);
  const auto group = Object::Create("Panel")->Add<engine::ui::Group>();
  // The -1 fades out over one second of real time, although the game's clock stands still; at the
  // end the object is switched off.
  CoroutineHandler::StartOnScene(Utils::FadeAction(group, -1, 1, Note("out "), true));
  app.Wait(0.5f);
  EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
  app.Wait(0.6f);
  EXPECT_FALSE(group->GetObject().IsActive());

  // With no duration the fade is complete before StartOnScene returns, so the checks need no frame
  // in between.
  CoroutineHandler::StartOnScene(Utils::FadeAction(group, 1, 0, Note("in"), true));
  EXPECT_TRUE(group->GetObject().IsActive());
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(diary, "out in");
}

TEST_F(Toolbox, TheAspectDeltaRunsFromTheNarrowerToTheWider) {
  EXPECT_EQ(Utils::GetAspectDelta(1, 2), 0);
  app.StartWith("[{name: Camera, with: {Camera: }}]");
  engine::screen::Resize({1250, 1000});
  // The screen's ratio is 1.25, a quarter of the way from 1 to 2, whichever bound is given first.
  // Above the wider bound the result stays at 1, and before there is a camera it is 0.
  EXPECT_FLOAT_EQ(Utils::GetAspectDelta(2, 1), 0.25f);
  EXPECT_EQ(Utils::GetAspectDelta(0.5f, 1), 1);
}

TEST_F(Toolbox, TheBufferTellsKeysAndValuesApartByType) {
  BufferManager::SetVar(Fruit::Pear, true);
  BufferManager::SetVar("name", "Nubba");
  EXPECT_TRUE(BufferManager::GetVar<bool>(Fruit::Pear));
  EXPECT_FALSE(BufferManager::GetVar<bool>(Tool::Drill));
  // The key holds a bool, so asking for an int gives the fallback, or the type's default where
  // none is passed.
  EXPECT_EQ(BufferManager::GetVar(Fruit::Pear, 5), 5);
  EXPECT_EQ(BufferManager::GetVar<engine::Color>(Fruit::Pear), engine::kClear);
  EXPECT_EQ(BufferManager::GetVar<std::string>(std::string("name")), "Nubba");
  BufferManager::RemoveVar(Fruit::Pear);
  EXPECT_FALSE(BufferManager::GetVar<bool>(Fruit::Pear));
}

TEST_F(Toolbox, AnObsoleteObjectComplainsAndHides) {
  app.StartWith("[{name: Old, with: {Qor.ObsoletedPrefabComponent: {comment: use New}}}]");
  app.Frames();
  EXPECT_FALSE(engine::FindObject("Old"));
  EXPECT_EQ(app.Claim("Game object Old on scene Test are obsoleted: use New"), 1);
}

}  // namespace
}  // namespace Qor
