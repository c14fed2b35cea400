/*
 * Plays the click sound from the settings and buzzes for 20 milliseconds, on a pointer click or
 * through the operation published as "Play".
 */
#include "services/audio/button_click_sound.h"

#include "services/audio/audio_controller_base.h"
#include "services/audio/vibration.h"

namespace Qor {

void ButtonClickSound::Describe(engine::Fields<ButtonClickSound>& fields) {
  fields.Operation("Play", &ButtonClickSound::Play);
}

void ButtonClickSound::Play() {
  constexpr int kBuzzMilliseconds = 20;
  AudioControllerBase::Play(QorSettings::settings().click_btn_sound).IgnorePause(true).Start();
  Vibration::Vibrate(kBuzzMilliseconds);
}

}  // namespace Qor
