#pragma once

#include "framework/core/safe_event.h"

namespace Qor {

/// The one pause, which stops game time and all sound: the game's own, or the one of going to the background.
class PauseManager {
 public:
  /// With the new state, on every change.
  static SafeEvent<bool>& OnPause();
  static bool IsPaused();

  /// While the game holds a pause, returning from the background does not end it. Resuming sets the time scale to 1.
  static void SetPause(bool pause);
  static void TogglePause() { SetPause(!IsPaused()); }

  static void StaticAwake();
};

}  // namespace Qor
