/*
 * Keeps a list of delayed and repeating callbacks and runs those that are due in the `TimedCalls`
 * phase. Entries that are over or cancelled just lose their owner and are erased after the loop,
 * so callbacks may cancel calls during it.
 */
#include "engine/core/timed_calls.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/phase.h"
#include "engine/core/run.h"

namespace engine {
namespace {

struct TimedCall {
  Owner owner;  // emptied when the call is over
  Callback<> callback;
  double time;
  float period;
};

struct TimedCalls : Tracked {
  TimedCalls() { OnPhase(Phase::TimedCalls) += {this, &TimedCalls::CallDue}; }

  void CallDue() {
    // Calls added by a callback wait for the next pass.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
      TimedCall& call = calls[i];
      if (!call.owner.IsAlive() || call.time > clock::PreciseTime()) continue;
      const TimedCall due = call;  // the callback may move the list
      // Counts from the planned time, so lateness doesn't add up: planned for 2.0 with a period of
      // 0.5 but run at 2.1, it is next due at 2.5.
      call.time += call.period;
      if (call.period <= 0) call.owner = {};
      Guard("a timed call", due.owner, due.callback);
    }
    std::erase_if(calls, [](const TimedCall& call) { return !call.owner.IsAlive(); });
  }

  std::vector<TimedCall> calls;
};

PerRun<TimedCalls> timed;

}  // namespace

void CallAfter(Owner owner, Callback<> callback, float delay, float period) {
  timed->calls.push_back({owner, std::move(callback), clock::PreciseTime() + delay, period});
}

void CancelCalls(Owner owner, const Callback<>& callback) {
  for (TimedCall& call : timed->calls) {
    if (call.owner == owner && (callback == Callback<>{} || call.callback == callback)) call.owner = {};
  }
}

}  // namespace engine
