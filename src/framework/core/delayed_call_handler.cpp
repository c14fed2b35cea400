/*
 * Starts callbacks after a wait in game or real time by handing the wait to CoroutineHandler,
 * whose routine is the handle that comes back. `undestroyable` is negated on the way, since the
 * handler's flag says the opposite: whether to bind to the scene. Invoke and InvokeRepeating
 * refuse an empty callback first.
 */
#include "framework/core/delayed_call_handler.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"

namespace Qor {
namespace {

engine::Wait Delay(float seconds, bool realtime) {
  if (realtime) return CoroutineHandler::WaitRealtime{seconds};
  return engine::Seconds{seconds};
}

void Require(const engine::Callback<>& callback) {
  if (callback.IsEmpty()) throw std::invalid_argument("callback cannot be empty");
}

}  // namespace

engine::Routine DelayedCallHandler::DelayedCall(engine::Callback<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(engine::RealSeconds{t}, std::move(callback), !undestroyable);
}

engine::Routine DelayedCallHandler::DelayedCallScaled(engine::Callback<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(engine::Seconds{t}, std::move(callback), !undestroyable);
}

engine::Routine DelayedCallHandler::Invoke(engine::Callback<> callback, float time, bool realtime, bool undestroyable) {
  Require(callback);
  // With a last frame of 0.016 seconds, a time of 0.01 goes to the next frame and 0.02 starts a
  // routine. The empty routine returned here can still be passed to StopDelayedCall.
  if (time < engine::clock::Delta()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable);
}

engine::Routine DelayedCallHandler::InvokeRepeating(engine::Callback<> callback, float repeat_rate, bool realtime,
                                                    bool undestroyable) {
  Require(callback);
  // Negated so that NaN, for which `>` is false, is refused along with zero and negative rates.
  if (!(repeat_rate > 0)) throw std::invalid_argument("repeat_rate cannot be zero");
  return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback), !undestroyable, true);
}

}  // namespace Qor
