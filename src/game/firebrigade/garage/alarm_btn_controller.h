#pragma once

#include <vector>

#include "engine/audio/speaker.h"
#include "engine/ui/image.h"
#include "services/audio/playing_sound.h"

/// A siren that sounds from its first frame, on an image whose button switches it off and on.
/// No shipped scene places it.
class AlarmBtnController final : public engine::Component {
 public:
  static void Describe(engine::Fields<AlarmBtnController>& fields);

  void ToggleAlarm();

 private:
  void OnWake() override { buttonImage = Get<engine::ui::Image>(); }
  void OnFirstFrame() override { StartAlarm(); }

  void StartAlarm();

  std::vector<engine::Picture> sprites;  // 0 while it sounds, 2 while it is silent
  engine::Ref<engine::Speaker> alarm;
  float volume = 1;

  bool isAlarmPlaying = false;
  engine::Ref<engine::ui::Image> buttonImage;
  Qor::PlayingSound alarmSound;
};
