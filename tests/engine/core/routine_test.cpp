/*
 * Runs coroutines against the app's frames and clock and checks when each wait ends, how routines
 * nest, and what stopping, a dead owner or an exception does to them. Most tests start `Mark`
 * routines and read the story from `trail`: an opening bracket for each one begun, and its letter
 * once its wait is over. A bracket without its letter thus shows a routine that is still waiting
 * or was ended early.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include "tests/support/test_app.h"

namespace engine {
namespace {

class RoutineTest : public testing::Test {
 protected:
  // A `Wait` may itself hold a routine, so marks nest: the outer bracket is written first and the
  // outer letter last.
  Routine Mark(Wait wait, char mark) {
    trail += '(';
    co_await wait;
    trail += mark;
  }

  Routine Throw() {
    co_await NextFrame{};
    throw std::runtime_error("on purpose");
  }

  TestApp app;
  Tracked owner;
  std::string trail;
};

// Started in the order e, n, p but finished p, n, e: the place of each wait in the frame decides,
// not the order of starting.
TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitsEndInFrameOrder) {
  app.Frames(1);
  StartRoutine(&owner, Mark(EndOfFrame{}, 'e'));
  StartRoutine(&owner, Mark(NextFrame{}, 'n'));
  StartRoutine(&owner, Mark(PhysicsStep{}, 'p'));
  EXPECT_EQ(trail, "(((");
  app.Frames(1);
  EXPECT_EQ(trail, "(((pne");
}

TEST_F(RoutineTest, OnlyRealTimePassesWhilePaused) {
  clock::SetScale(0);
  StartRoutine(&owner, Mark(Seconds{0.5f}, 's'));
  StartRoutine(&owner, Mark(PhysicsStep{}, 'p'));
  StartRoutine(&owner, Mark(RealSeconds{0.5f}, 'r'));
  app.Wait(0.45f);
  EXPECT_EQ(trail, "(((");
  app.Wait(5);
  EXPECT_EQ(trail, "(((r");
  // At double speed 0.2 real seconds are 0.4 of game time, short of the 0.5 asked for; the next
  // 0.1 makes 0.6 and lets `s` end.
  clock::SetScale(2);
  app.Wait(0.2f);
  EXPECT_EQ(trail, "(((rp");
  app.Wait(0.1f);
  EXPECT_EQ(trail, "(((rps");
}

TEST_F(RoutineTest, NestsJoinsAndPollsWithoutLosingFrames) {
  bool open = false;
  const Routine gate = StartRoutine(&owner, Mark(Until([&] { return open; }), 'g'));
  StartRoutine(&owner, Mark(Mark(gate, 'i'), 'o'));
  app.Frames(5);
  EXPECT_EQ(trail, "(((");
  open = true;
  app.Frames(1);
  // The gate, the inner and the outer routine all end in one frame; handing over between levels
  // costs none.
  EXPECT_EQ(trail, "(((gio");
  EXPECT_FALSE(gate.IsRunning());
}

TEST_F(RoutineTest, DiesWithItsOwnerAndFreesItsLocals) {
  const auto local = std::make_shared<int>();
  // Everything comes in as a parameter, since parameters are copied into the coroutine's frame
  // while captures stay in the lambda object. The count of `local` can then show that the frame
  // was freed.
  const auto hold = [](std::shared_ptr<int>, Routine inner) -> Routine { co_await inner; };
  auto brief = std::make_unique<Tracked>();
  const Routine routine = StartRoutine(brief.get(), hold(local, Mark(Seconds{1}, 'x')));
  brief.reset();
  EXPECT_FALSE(routine.IsRunning());
  app.Wait(2);
  EXPECT_EQ(trail, "(");
  EXPECT_EQ(local.use_count(), 1);
}

// Stopping does not cut off the step in progress: `a` is still written, and the routine ends at
// its next wait, before `b`.
TEST_F(RoutineTest, StoppedFromInsideFinishesTheStep) {
  Routine self;
  const auto quit = [](Routine& handle, std::string& trail) -> Routine {
    co_await NextFrame{};
    handle.Stop();
    handle = nullptr;
    trail += 'a';
    co_await NextFrame{};
    trail += 'b';
  };
  self = StartRoutine(&owner, quit(self, trail));
  app.Frames(3);
  EXPECT_EQ(trail, "a");
}

TEST_F(RoutineTest, APartThatStopsTheWholeKeepsItsCallersLocalsForThatStep) {
  static constexpr auto quit = [](Owner owner, std::weak_ptr<int> local, std::string& trail) -> Routine {
    co_await NextFrame{};
    StopRoutines(owner);
    trail += local.expired() ? "freed" : "kept";
    co_await NextFrame{};
    trail += " and went on";
  };
  std::weak_ptr<int> watched;
  const auto whole = [](Owner owner, std::weak_ptr<int>& watched, std::string& trail) -> Routine {
    const auto local = std::make_shared<int>();
    watched = local;
    const Routine part = quit(owner, local, trail);
    co_await part;
    trail += " and so did the whole";
  };
  StartRoutine(&owner, whole(&owner, watched, trail));
  app.Frames(3);
  // `whole` owns the local while `quit`, its part, is still running, so freeing it at the stop
  // would leave the part with a dangling caller. It goes once that step is over.
  EXPECT_EQ(trail, "kept");
  EXPECT_TRUE(watched.expired());
}

TEST_F(RoutineTest, AStoppedPartIsNoLongerPolledAndItsCallerGoesOn) {
  int polls = 0;
  const Routine part = Mark(Mark(Until([&] { return ++polls < 0; }), 'i'), 'p');
  StartRoutine(&owner, Mark(part, 'w'));
  part.Stop();
  app.Frames(2);
  // The single poll came as the routine started, before the stop.
  EXPECT_EQ(polls, 1);
  EXPECT_EQ(trail, "(((w");
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAsOneFault) {
  StartRoutine(&owner, Mark(Throw(), 'x'));
  StartRoutine(&owner, Mark(NextFrame{}, 'n'));
  app.Frames(3);
  EXPECT_EQ(trail, "((n");
  EXPECT_EQ(app.Claim("on purpose"), 1);
}

// Stepping by hand does not enter the nested routine: `Current` hands it out and the caller steps
// it. The exception therefore reaches whoever stepped the inner one, and the outer, stepped
// afterwards, runs on to write its `x`.
TEST_F(RoutineTest, CanBeSteppedByHand) {
  const Routine outer = Mark(Throw(), 'x');
  ASSERT_TRUE(outer.Step());
  const Routine inner = *outer.Current().As<Routine>();
  ASSERT_TRUE(inner.Step());
  EXPECT_TRUE(inner.Current().As<NextFrame>());
  EXPECT_THROW(inner.Step(), std::runtime_error);
  EXPECT_FALSE(inner.Step());
  EXPECT_FALSE(outer.Step());
  EXPECT_EQ(trail, "(x");
}

}  // namespace
}  // namespace engine
