/*
 * Switches the garage alarm on and off, with `isAlarmPlaying` deciding which way the next toggle
 * goes.
 */
#include "game/firebrigade/garage/alarm_btn_controller.h"

#include "services/audio/audio_controller.h"

void AlarmBtnController::Describe(engine::Fields<AlarmBtnController>& fields) {
  fields.Required("sprites", &AlarmBtnController::sprites);
  fields.Required("alarm", &AlarmBtnController::alarm);
  fields.Add("volume", &AlarmBtnController::volume);
  fields.Operation("ToggleAlarm", &AlarmBtnController::ToggleAlarm);
}

void AlarmBtnController::StartAlarm() {
  isAlarmPlaying = true;
  // The handle is kept because ToggleAlarm stops the sound through it.
  alarmSound = Qor::AudioController::PlaySound(alarm->GetClip(), Qor::StreamGroup::FX, volume, true);
}

void AlarmBtnController::ToggleAlarm() {
  if (isAlarmPlaying) {
    alarmSound.Stop();
    isAlarmPlaying = false;
  } else {
    StartAlarm();
  }
  // Chosen after the flag has changed: a toggle from silence shows picture 0, the next one picture
  // 2, so `sprites` needs at least three entries.
  buttonImage->picture = sprites.at(isAlarmPlaying ? 0 : 2);
}
