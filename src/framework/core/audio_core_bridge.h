#pragma once

#include "engine/core/callback.h"

namespace Qor::Utility {

/// Lets the test overlay reach the sound system, which lies in a higher layer.
class AudioCoreBridge {
 public:
  /// The sound system's call, when it registers: `handler` sets `HandleTimeScale` of every group.
  static void Connect(engine::Callback<bool> handler);

  /// Whether sounds follow the time scale. Does nothing without a sound system.
  static void ChangeHandleTimeScaleForAudio(bool handle);
};

}  // namespace Qor::Utility
