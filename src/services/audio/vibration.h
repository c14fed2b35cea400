#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/device/device.h"

namespace Qor {

/// Short pulses of the phone's motor. Every call does nothing on other devices, or when the player has it switched off.
class Vibration {
 public:
  static constexpr std::string_view native_android_class_name = "com.qorplugins.nativevibration.Vibration";
  static constexpr std::string_view settings_enabled = "vibroEnabled";

  static bool IsAllowPlatform(engine::Platform platform) { return platform == engine::Platform::Android; }

  /// False for the rest of the run once the motor has failed, whatever is chosen.
  static bool IsEnabled();
  static void SetEnabled(bool enabled, bool save_settings = false);
  static engine::Event<bool>& OnVibroEnabled();

  static void Vibrate(std::int64_t milliseconds);
  /// Milliseconds off and on in turn.
  static void VibratePattern(const std::vector<std::int64_t>& pattern);
  static void Cancel();
};

}  // namespace Qor
