/*
 * Plays sounds and voice lines through the audio controller, either when data calls it by name or
 * when the rig beside the component raises an event that has an entry.
 */
#include "game/kit/sound_cue.h"

#include "engine/rig/rig.h"
#include "services/audio/audio_controller.h"

void SoundCue::Describe(engine::Fields<SoundCue>& fields) {
  fields.Add("rig_events", &SoundCue::rig_events_);
  fields.Operation("PlayCue", &SoundCue::PlayCue);
  fields.Operation("SayCue", &SoundCue::SayCue);
}

void SoundCue::OnLoaded() {
  // Without entries, no rig is looked for.
  if (rig_events_.empty()) return;
  const auto play = [this](const engine::Take&, const std::string& event) {
    if (const auto cue = rig_events_.find(event); cue != rig_events_.end()) PlayCue(cue->second);
  };
  engine::RigBeside(*this)->on_event += {this, play};
}

void SoundCue::PlayCue(const engine::Clip& clip) { Qor::AudioController::PlaySound(clip); }

void SoundCue::SayCue(const std::string& voice) { Qor::AudioController::PlayVoice(voice); }
