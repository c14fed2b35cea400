/*
 * Shows a silence setting as a switch and writes the player's changes back. The switch is on for
 * silence, so the vibration's enabled flag is inverted both ways. `SetValues` reads the state on
 * enabling, and `active` keeps that from counting as a change by the player.
 */
#include "services/audio/audio_toggle.h"

#include "services/audio/audio_controller.h"
#include "services/audio/vibration.h"

namespace Qor {
namespace {

using enum AudioToggle::Toggles;

// Whatever is neither music nor voice falls to FX, so callers deal with `Sounds` and `Vibro`
// beforehand.
Audio::AudioStreamContainer& GroupOf(AudioToggle::Toggles type) {
  return AudioController::GetGroup(type == Music   ? StreamGroup::MUSIC
                                   : type == Voice ? StreamGroup::VOICE
                                                   : StreamGroup::FX);
}

}  // namespace

void AudioToggle::Describe(engine::Fields<AudioToggle>& fields) {
  fields.Inherit<ToggleButton>();
  fields.Add("ToggleType", &AudioToggle::ToggleType);
}

void AudioToggle::OnWake() {
  const bool has_motor = Vibration::IsAllowPlatform(engine::Device::Current().platform);
  // Returning before the base class wakes leaves `toggle` null, which `SetValues` checks.
  if (ToggleType == MusicDeprecated || (ToggleType == Vibro && !has_motor)) return GetObject().SetActive(false);
  ToggleButton::OnWake();
}

void AudioToggle::SetValues() {
  if (!toggle) return;  // it hid itself on waking, and somebody has switched it on again
  // Without this, `SetToggle` could come back through `OnValueChanged` and store a value that was
  // only being shown.
  active = false;
  SetToggle(IsSilenced());
  active = true;
}

bool AudioToggle::IsSilenced() const {
  if (ToggleType == Sounds) return AudioController::IsMuted();
  return ToggleType == Vibro ? !Vibration::IsEnabled() : GroupOf(ToggleType).IsMuted();
}

void AudioToggle::OnValueChanged(bool param) {
  if (!active) return;
  if (ToggleType == Sounds) {
    AudioController::Mute(param, true);
  } else if (ToggleType == Vibro) {
    Vibration::SetEnabled(!param, true);
  } else {
    GroupOf(ToggleType).Mute(param);
  }
}

}  // namespace Qor
