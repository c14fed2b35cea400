/*
 * Gathers callbacks under a mutex and runs them as one batch in a fixed phase of the frame. Adding
 * puts a callback in `queue`; RunQueued swaps `queue` with `buffer` and calls the batch after
 * releasing the mutex. A callback may therefore add further calls itself, and those wait for the
 * next run.
 */
#include "framework/core/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/phase.h"
#include "engine/core/prefs.h"
#include "framework/core/catched_exception.h"

namespace Qor {
namespace {

constexpr std::string_view kLogPrefix = "NextFrameCall";

struct Calls {
  std::mutex mutex;
  std::vector<engine::Callback<>> queue;   // under the mutex
  std::atomic<bool> pending = false;       // written under it, so that an idle frame needs no lock
  std::vector<engine::Callback<>> buffer;  // this frame's; the two swap, and keep their memory
};

engine::PerRun<Calls> calls;

enum class Repeats { Allowed, Dropped };

void Queue(engine::Callback<> action, Repeats repeats) {
  if (action.IsEmpty()) return engine::log::Error("NextFrameCall Please remove call to empty Action");
  {
    const std::lock_guard lock(calls->mutex);
    // Only `queue` is searched, so an action that is being run from `buffer` right now does not
    // count as a repeat and can be queued again.
    if (repeats == Repeats::Allowed || std::ranges::count(calls->queue, action) == 0) {
      calls->queue.push_back(std::move(action));
    }
    calls->pending = true;
  }
  if (engine::Run::Current().IsMainThread()) TryCall(kLogPrefix, [] { NextFrameCall::CheckAgent(); });
}

}  // namespace

void NextFrameCall::Add(engine::Callback<> action) { Queue(std::move(action), Repeats::Allowed); }

void NextFrameCall::AddOneTimeCall(engine::Callback<> action) { Queue(std::move(action), Repeats::Dropped); }

bool NextFrameCall::Contains(const engine::Callback<>& action) {
  const std::lock_guard lock(calls->mutex);
  return std::ranges::count(calls->queue, action) > 0;
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(&engine::Prefs::Save); }

void NextFrameCall::OnAgentWake() {
  engine::OnPhase(engine::Phase::NextFrameCalls) += {this, &NextFrameCall::RunQueued};
}

void NextFrameCall::RunQueued() {
  // An add that lands just after this check is not lost: `pending` stays true and the next frame
  // takes it.
  if (!calls->pending) return;
  {
    const std::lock_guard lock(calls->mutex);
    // The last run left `buffer` empty, so the swap also empties `queue`.
    calls->buffer.swap(calls->queue);
    calls->pending = false;
  }
  for (const engine::Callback<>& action : calls->buffer) TryCall(kLogPrefix, action);
  calls->buffer.clear();
}

}  // namespace Qor
