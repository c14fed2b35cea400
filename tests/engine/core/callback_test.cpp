/*
 * Checks the links between objects that may die at different times: references, events, callbacks
 * and yes-or-no questions, each tied to an owner. Counter stands for such an owner, and its total
 * shows which calls reached it. The last tests cover state that is kept for one run of the app,
 * repeatable random numbers, and enums that can be named and parsed.
 */
#include <gtest/gtest.h>

#include "engine/core/chance.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/timed_calls.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

struct Counter : Tracked {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  bool Exceeds(int amount) const { return total > amount; }
  int total = 0;
};

TEST(Ref, StaysDeadWhenItsCellIsUsedAgain) {
  auto first = std::make_unique<Counter>();
  const Ref ref = first.get();
  ref->Add(1);
  first.reset();
  // Created after the first died, so it may take over the cell that tracked it. The old reference
  // must not come to point at this one.
  const Counter second;

  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, Ref<Counter>{});
  EXPECT_THROW(ref->Add(1), DeadReference);
  EXPECT_THROW(
      Ref<Counter> {} -> Add(1), DeadReference);
}

TEST(Event, RemovesByObjectAndMethodAndForgetsDeadOwners) {
  Counter a, b;
  auto brief = std::make_unique<Counter>();
  Event<int> event;
  event += {&a, &Counter::Add};
  event += {&a, &Counter::Add};
  event += {&b, &Counter::Add};
  event += {brief.get(), [&](int) { ADD_FAILURE() << "called for a dead owner"; }};
  brief.reset();

  // Removes one of the two equal entries, so a is still called once. The next line matches
  // nothing, since b listens with Add and not Subtract.
  event -= {&a, &Counter::Add};
  event -= {&b, &Counter::Subtract};
  event(5);
  EXPECT_EQ(a.total, 5);
  EXPECT_EQ(b.total, 5);
}

// The exception comes from building the callback, where the mistake was made, and not from a later
// call.
TEST(Callback, AnEmptyOwnerIsReportedAtOnce) {
  Counter* const nobody = nullptr;
  EXPECT_THROW((Callback<>{nobody, [] {}}), DeadReference);
  EXPECT_THROW((Callback<int>{nobody, &Counter::Add}), DeadReference);
  EXPECT_THROW((Question<>{Owner{}, [] { return true; }}), DeadReference);
  EXPECT_THROW((Question<int>{nobody, &Counter::Exceeds}), DeadReference);
}

TEST(Question, AnswersForItsOwnerAndNoOnceItIsGone) {
  auto counter = std::make_unique<Counter>();
  counter->total = 3;
  const Question<int> by_method{counter.get(), &Counter::Exceeds};
  // The body reads through counter, which is null after the reset below, so the owner has to be
  // checked before the body runs.
  const Question<int> by_lambda{counter.get(), [&](int amount) { return counter->total > amount; }};
  for (const Question<int>* question : {&by_method, &by_lambda}) {
    EXPECT_TRUE((*question)(2));
    EXPECT_FALSE((*question)(3));
  }
  counter.reset();
  EXPECT_FALSE(by_method(2));
  EXPECT_FALSE(by_lambda(2)) << "asked of a dead owner";
  EXPECT_TRUE(Question<int>{}.IsEmpty());
  // A question whose owner has died is not the same as an empty one.
  EXPECT_FALSE(by_lambda.IsEmpty());
}

TEST(Event, SurvivesAnyChangeInMidDispatch) {
  Counter removed, added;
  auto killed = std::make_unique<Counter>();
  auto event = std::make_unique<Event<int>>();
  // Changes the list while it is being called: it removes a listener whose turn is still to come,
  // adds a new one and destroys the owner of a third.
  const Callback<int> meddler{&removed, [&](int) {
                                *event -= {&removed, &Counter::Add};
                                *event += {&added, &Counter::Add};
                                killed.reset();
                              }};
  *event += meddler;
  *event += {&removed, &Counter::Add};
  *event += {killed.get(), &Counter::Add};

  (*event)(1);
  EXPECT_EQ(removed.total, 1) << "a raise calls those who listened when it began";
  EXPECT_EQ(added.total, 0);

  *event -= meddler;
  *event += {&added, [&](int) { event.reset(); }};
  *event += {&added, &Counter::Add};
  (*event)(10);
  EXPECT_EQ(removed.total, 1);
  // Add is called with 10 twice, once before the event is destroyed by its own listener and once
  // after, so a raise must not depend on the event outliving it.
  EXPECT_EQ(added.total, 20);
}

TEST(Run, ASecondAppStartsAfreshAndEqualSeedsGiveEqualRuns) {
  // Starts empty in each app. If it kept the numbers of the previous run, the second play(7) would
  // return a longer list than the first.
  static PerRun<std::vector<int>> throws;
  const auto play = [](std::uint64_t seed) {
    TestApp app([](Registry&) {}, {.seed = seed});
    CallAfter(
        WholeRun(), [] { throws->push_back(chance::Range(0, 6)); }, 0, 0.1f);
    app.Wait(10);
    return *throws;
  };
  const auto first = play(7);
  EXPECT_EQ(first, play(7));
  EXPECT_NE(first, play(8));
  // The upper bound 6 is left out of the range. A throw each tenth of a second for ten seconds is
  // enough to meet all six values.
  EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{0, 1, 2, 3, 4, 5}));
}

// Plum follows Pear and so is 6.
ENGINE_ENUM(Fruit, int, Apple, Pear = 5, Plum, Rotten = -1);

TEST(Enum, NamesGoBothWays) {
  EXPECT_EQ(NameOf(Fruit::Plum), "Plum");
  // A value without a name is written as its number.
  EXPECT_EQ(NameOf(Fruit{42}), "42");
  // Parsing ignores case and also takes a number in place of a name.
  EXPECT_EQ(ParseEnum<Fruit>("rOtten"), Fruit::Rotten);
  EXPECT_EQ(ParseEnum<Fruit>("5"), Fruit::Pear);
  EXPECT_FALSE(ParseEnum<Fruit>("Fig"));
}

}  // namespace
}  // namespace engine
