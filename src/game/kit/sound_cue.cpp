#include "game/kit/sound_cue.h"

#include "services/audio/audio_controller.h"

void SoundCue::Describe(engine::Fields<SoundCue>& fields) {
  fields.Operation("PlayCue", &SoundCue::PlayCue);
  fields.Operation("SayCue", &SoundCue::SayCue);
}

void SoundCue::PlayCue(const engine::Clip& clip) { Qor::AudioController::PlaySound(clip); }

void SoundCue::SayCue(const std::string& voice) { Qor::AudioController::PlayVoice(voice); }
