#pragma once

#include <chrono>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/component.h"

/// Asks for an interstitial when the player comes back after more than half a minute. Once awake it outlasts all loads,
/// so it belongs in the start-up scene only.
class ApplicationFocusManager final : public engine::Component {
 private:
  void OnWake() override;
  void OnApplicationFocus(bool hasFocus);
  void OnHome(engine::Key) { currentDate.reset(); }

  /// When the focus was lost.
  std::optional<std::chrono::local_time<std::chrono::system_clock::duration>> currentDate;
};
