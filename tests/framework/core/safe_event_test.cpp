/*
 * Checks an event whose subscriber list may change, fail or vanish while it is being raised.
 * Subscribers write into the diary, which gives the order of the calls, and errors are counted in
 * the log.
 */
#include "framework/core/safe_event.h"

#include "tests/framework/core/core_fixture.h"

namespace Qor {
namespace {

class SafeEvents : public CoreFixture {
 protected:
  engine::Callback<> Failing() {
    return {&owner, [] { throw std::runtime_error("x"); }};
  }

  SafeEvent<> event;
};

TEST_F(SafeEvents, SubscribingTwiceSubscribesOnce) {
  const auto a = Note("a");
  event += a;
  event += Note("b");
  event += a;
  event += nullptr;
  // A new callback is no match for `a`, even with the same text, so nothing is removed and the
  // count stays 2.
  event -= Note("a");
  EXPECT_EQ(event.Count(), 2);
  event.Invoke();
  event -= a;
  event.Invoke();
  EXPECT_EQ(diary, "abb");
}

TEST_F(SafeEvents, AThrowingSubscriberIsLoggedAndDroppedWhileTheRestRun) {
  event += Failing();
  event += Note("a");
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(diary, "aa");
  EXPECT_EQ(app.Claim("SafeEvent runtime_error - x"), 1);
}

TEST_F(SafeEvents, TheRaiseSkipsARemovedSuccessorAndCallsTheRest) {
  const auto b = Note("b");
  // Declared before it is assigned, because the callback captures itself by reference in order to
  // unsubscribe.
  engine::Callback<> remover;
  remover = {&owner, [&] {
               event -= remover;
               event -= b;
             }};
  event += remover;
  event += b;
  event += Note("c");
  event.Invoke();
  EXPECT_EQ(diary, "c");
}

TEST_F(SafeEvents, ASubscriberMayClearOrDestroyTheEvent) {
  // Clearing ends the raise, so "cleared" is not written.
  event += {&owner, [&] { event.Clear(); }};
  event += Note("cleared");
  event.Invoke();

  auto doomed = std::make_unique<SafeEvent<>>();
  *doomed += {&owner, [&] { doomed.reset(); }};
  *doomed += Note("a");
  // Destroying the event, unlike clearing it, lets the raise go on to the remaining subscriber.
  doomed->Invoke();
  EXPECT_EQ(diary, "a");
}

TEST_F(SafeEvents, ARaiseInsideARaiseReachesEveryoneAndTheOuterOneGoesOn) {
  SafeEvent<int> numbers;
  numbers += {&owner, [&](int n) {
                if (n == 1) numbers.Invoke(2);
              }};
  numbers += {&owner, [&](int n) { diary += std::to_string(n); }};
  // The inner raise finishes before the outer one reaches the second subscriber, so 2 is written
  // ahead of 1.
  numbers.Invoke(1);
  EXPECT_EQ(diary, "21");
}

TEST_F(SafeEvents, InvokeAndClearKeepsOnlyThoseWhoSubscribeMeanwhile) {
  event += {&owner, [&] { event += Note("late"); }};
  event += Failing();
  event += Note("a");
  // "late" subscribes during this raise: it is not called yet but is kept, while the other three
  // are gone by the next raise.
  event.InvokeAndClear();
  EXPECT_EQ(TakeDiary(), "a");
  event.InvokeAndClear();
  EXPECT_EQ(diary, "late");
  EXPECT_FALSE(event);
  EXPECT_EQ(app.Claim("SafeEvent runtime_error - x"), 1);
}

}  // namespace
}  // namespace Qor
