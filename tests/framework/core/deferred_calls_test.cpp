/*
 * Checks what happens to callbacks that are put off to the next frame, handed over by another
 * thread, delayed or repeated. The callbacks mostly write letters into the fixture's diary, so
 * after the test has run some frames or seconds, the diary shows which of them ran and in what
 * order. Failures inside callbacks reach the log, and Claim tells how many matching entries it
 * held.
 */
#include <thread>

#include "framework/core/coroutine_handler.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/safe_event.h"
#include "tests/framework/core/core_fixture.h"

namespace Qor {
namespace {

using DeferredCalls = CoreFixture;

TEST_F(DeferredCalls, QueuedCallsRunInOrderAndWhatTheyQueueWaitsAFrame) {
  // The inner call is queued while the queue is being run, so the first frame gives just "a" and
  // "later" comes in a following one.
  NextFrameCall::Add({&owner, [&] { NextFrameCall::Add(Note("later")); }});
  NextFrameCall::Add({&owner, [] { throw std::runtime_error("x"); }});
  NextFrameCall::Add(Note("a"));
  NextFrameCall::Add(nullptr);
  app.Frames();
  EXPECT_EQ(TakeDiary(), "a");
  app.Frames(2);
  EXPECT_EQ(diary, "later");
  EXPECT_EQ(app.Claim("NextFrameCall runtime_error - x"), 1);
  EXPECT_EQ(app.Claim("NextFrameCall Please remove call to empty Action"), 1);
}

// Game code may throw anything; whatever it is, the callbacks after it still run and the thrower is named.
TEST_F(DeferredCalls, AThrownValueThatIsNoExceptionIsLoggedAndTheNextCallbackStillRuns) {
  struct Oops {};
  SafeEvent<> event;
  event += {&owner, [] { throw 7; }};
  event += Note("a");
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(event.Count(), 1);

  NextFrameCall::Add({&owner, [] { throw Oops{}; }});
  NextFrameCall::Add(Note("b"));
  app.Frames();

  DelayedCallHandler::Invoke({&owner, [] { throw "text"; }}, 1);
  DelayedCallHandler::Invoke(Note("c"), 1);
  app.Wait(1.5f);

  // Two raises give "aa", the next frame "b" and the delay "c"; each thrower stood before the
  // callback that had to survive it.
  EXPECT_EQ(diary, "aabc");
  EXPECT_EQ(app.Claim("SafeEvent int - a value was thrown that is no exception"), 1);
  EXPECT_EQ(app.Claim("NextFrameCall Oops - a value was thrown that is no exception"), 1);
  EXPECT_EQ(app.Claim("CoroutineHandler char const* - a value was thrown that is no exception"), 1);
}

TEST_F(DeferredCalls, AOneTimeCallIsQueuedOnceAFrame) {
  const auto a = Note("a");
  for (int frame = 0; frame < 2; ++frame) {
    // Queued twice in each of two frames, the call still runs once a frame, hence "aa".
    NextFrameCall::AddOneTimeCall(a);
    NextFrameCall::AddOneTimeCall(a);
    EXPECT_TRUE(NextFrameCall::Contains(a));
    app.Frames();
    EXPECT_FALSE(NextFrameCall::Contains(a));
  }
  EXPECT_EQ(diary, "aa");
}

TEST_F(DeferredCalls, AWorkerThreadMakesNoObjectAndItsCallWaitsForTheAgent) {
  const auto a = Note("a");
  // The thread is joined first, so its call is already waiting when the main thread checks for the
  // object and queues "b" behind it.
  std::jthread([&] { MainThreadDispatcher::Enqueue(a); }).join();
  EXPECT_FALSE(engine::FindObject("ServiceContainer"));
  NextFrameCall::Add(Note("b"));
  app.Frames();
  EXPECT_EQ(diary, "ab");
}

TEST_F(DeferredCalls, OnlyRealTimeDelaysEndWhileTheGameStandsStill) {
  engine::clock::SetScale(0);
  app.Frames();
  DelayedCallHandler::DelayedCall(Note("a"), 1);
  DelayedCallHandler::Invoke(Note("b"), 1, true);
  // This one and "d" count game time: the five seconds at scale 0 bring them no nearer, and they
  // end 1.1 seconds after the scale is 1 again.
  DelayedCallHandler::DelayedCallScaled(Note("c"), 1);
  DelayedCallHandler::Invoke(Note("d"), 1);
  app.Wait(0.9f);
  EXPECT_EQ(diary, "");
  app.Wait(5);
  EXPECT_EQ(TakeDiary(), "ab");
  engine::clock::SetScale(1);
  app.Wait(1.1f);
  EXPECT_EQ(diary, "cd");
}

TEST_F(DeferredCalls, ADelayShorterThanAFrameHasNoHandleAndRunsInTheNext) {
  app.Frames();
  EXPECT_FALSE(DelayedCallHandler::Invoke(Note("a"), 0.001f));
  app.Frames();
  EXPECT_EQ(diary, "a");
}

TEST_F(DeferredCalls, SceneBoundCallsEndWithTheirScene) {
  app.StartWith("[]");
  DelayedCallHandler::DelayedCall(Note("bound"), 1);
  // The last argument frees the call from its scene, so "a" survives the load that ends "bound".
  DelayedCallHandler::DelayedCall(Note("a"), 1, true);
  const auto load = engine::scenes::Load("Test");
  ASSERT_TRUE(app.Until([&] { return load->IsDone(); }));
  DelayedCallHandler::DelayedCall(Note("b"), 1);
  app.Wait(2);
  EXPECT_EQ(TakeDiary(), "ab");

  engine::scenes::Create("Other");
  engine::scenes::Unload(engine::scenes::Active());
  DelayedCallHandler::DelayedCall(Note("c"), 1);
  app.Wait(2);
  EXPECT_EQ(diary, "c");
}

TEST_F(DeferredCalls, ARepeatingCallOutlivesItsFailuresUntilItIsStopped) {
  const auto call = DelayedCallHandler::InvokeRepeating({&owner, [] { throw std::runtime_error("x"); }}, 1);
  CoroutineExtensions::OnComplete(call, Note("over"), true);
  // With a period of one second, 3.5 seconds hold three runs and so three logged errors; the
  // completion callback stays silent until the call is stopped.
  app.Wait(3.5f);
  EXPECT_EQ(diary, "");
  DelayedCallHandler::StopDelayedCall(call);
  app.Wait(3);
  EXPECT_EQ(app.Claim("CoroutineHandler runtime_error - x"), 3);
  EXPECT_EQ(diary, "over");

  EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note("a"), 0), std::invalid_argument);
  EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, 1), std::invalid_argument);
}

TEST_F(DeferredCalls, RepeatingOnAFinishedRoutineLetsTheFrameEnd) {
  const auto finished = DelayedCallHandler::DelayedCall(Note(""), 0);
  app.Frames(2);
  // The routine to wait for is already over. A repeat that went straight on to the next round
  // would keep the first of these Frames calls from returning.
  CoroutineHandler::Start(finished, Note("a"), true, true);
  app.Frames(2);
  CoroutineHandler::StopAllOnScene();
  app.Frames(2);
  EXPECT_EQ(diary, "aaa");
}

}  // namespace
}  // namespace Qor
