/*
 * Drives the vibration motor behind a switch that is read from the preferences once and then kept
 * in `state`. Each motor call passes through `UseMotor`, which checks platform and switch first
 * and turns vibration off for the run after a failure.
 */
#include "services/audio/vibration.h"

#include "engine/core/prefs.h"
#include "engine/device/services/vibrator.h"
#include "framework/core/catched_exception.h"
#include "framework/core/next_frame_call.h"

namespace Qor {
namespace {

constexpr int code_invalid = -5;  // the motor has failed
constexpr int code_unknown = -1;  // the stored choice has not been read
constexpr int code_disabled = 0;
constexpr int code_enabled = 1;

struct State {
  int valid_state = code_unknown;
  engine::Event<bool> on_enabled;
};

engine::PerRun<State> state;

template <class Call>
void UseMotor(Call call) {
  if (!Vibration::IsAllowPlatform(engine::Device::Current().platform) || !Vibration::IsEnabled()) return;
  const auto context = fmt::format("Vibration: {} class not found!\n", Vibration::native_android_class_name);
  // From here on `IsEnabled` answers false, so a broken motor is not tried again.
  if (!TryCall(context, [&] { call(engine::Vibrator::Current()); })) state->valid_state = code_invalid;
}

}  // namespace

bool Vibration::IsEnabled() {
  if (state->valid_state == code_unknown) {
    // Only the two choices are ever stored; anything else is taken for the default.
    const int stored = engine::Prefs::GetInt(settings_enabled, code_enabled);
    state->valid_state = stored == code_disabled ? code_disabled : code_enabled;
  }
  return state->valid_state == code_enabled;
}

// An unsaved choice changes only the kept state and so outweighs the stored one for this run.
void Vibration::SetEnabled(bool enabled, bool save_settings) {
  const int code = enabled ? code_enabled : code_disabled;
  if (save_settings) {
    engine::Prefs::SetInt(settings_enabled, code);
    NextFrameCall::SavePrefs();
  }
  // A failed motor stays off whatever is chosen, though the choice is still stored if asked and
  // listeners still hear of it.
  if (state->valid_state != code_invalid) state->valid_state = code;
  TryCall("Vibration", [enabled] { state->on_enabled(enabled); });
}

engine::Event<bool>& Vibration::OnVibroEnabled() { return state->on_enabled; }

void Vibration::Vibrate(std::int64_t milliseconds) {
  UseMotor([&](engine::Vibrator& motor) { motor.Pulse(milliseconds); });
}

void Vibration::VibratePattern(const std::vector<std::int64_t>& pattern) {
  UseMotor([&](engine::Vibrator& motor) { motor.Play(pattern); });
}

void Vibration::Cancel() {
  UseMotor([](engine::Vibrator& motor) { motor.Stop(); });
}

}  // namespace Qor
