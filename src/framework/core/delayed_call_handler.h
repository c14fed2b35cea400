#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace Qor {

/// Calls after a delay in seconds. They end with the active scene unless they are `undestroyable`.
class DelayedCallHandler {
 public:
  /// In real time.
  static engine::Routine DelayedCall(engine::Callback<> callback, float t, bool undestroyable = false);
  /// In game time.
  static engine::Routine DelayedCallScaled(engine::Callback<> callback, float t, bool undestroyable = false);

  /// A `time` shorter than the last frame goes to `NextFrameCall`: there is no handle, and no scene ends it.
  /// Throws for an empty callback.
  static engine::Routine Invoke(engine::Callback<> callback, float time, bool realtime = false,
                                bool undestroyable = false);
  /// Throws for an empty callback, and unless `repeat_rate` is above 0.
  static engine::Routine InvokeRepeating(engine::Callback<> callback, float repeat_rate, bool realtime = false,
                                         bool undestroyable = false);

  static void StopDelayedCall(const engine::Routine& call) { call.Stop(); }
};

}  // namespace Qor
