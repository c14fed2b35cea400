/*
 * Moves the started speakers on by real time and hands the output a fresh list of voices, one for
 * each speaker that has not stopped. A step brings the output up to date first, then captures, and
 * only then advances positions, so a capture begins where the speakers stood before the step.
 * Stopping a speaker only changes its state; its entry here goes at the next update.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/listener.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/phase.h"
#include "engine/core/run.h"

namespace engine {
namespace {

PerRun<Mixer> mixer;

}  // namespace

Mixer& Mixer::Get() { return *mixer; }

Mixer::Mixer() {
  OnPhase(Phase::Audio) += {this, &Mixer::Step};
  life::OnBackground() += {this, &Mixer::OnBackground};
  if (!Run::Current().Settings().live) return;
  output_ = Output::OpenDevice();
  if (!output_) log::Warning("No sound device could be opened; the game plays on in silence");
}

void Mixer::BeginCapture() {
  output_.reset();  // the library has one current device
  output_ = Output::OpenCapture();
  capturing_ = output_ != nullptr;
  if (!capturing_) throw std::runtime_error("OpenAL has no loopback device to capture the sound from");
}

std::vector<float> Mixer::TakeCaptured() { return std::exchange(captured_, {}); }

void Mixer::Start(Speaker& speaker) {
  // The new id makes the output close the old channel and open one at the present position, even
  // when the same clip is restarted.
  speaker.voice_ = NewVoice();
  // A speaker stopped and started again between two updates is still listed; a second entry would
  // advance it twice in one step.
  if (std::find(speakers_.begin(), speakers_.end(), &speaker) == speakers_.end()) speakers_.emplace_back(&speaker);
  on_start.RaiseGuarded("starting a sound", speaker);
}

void Mixer::Step() {
  UpdateOutput(/*hold_all=*/false);
  if (capturing_) output_->Capture(clock::RealDelta(), captured_);
  for (const Ref<Speaker>& speaker : speakers_) {
    if (speaker->Advance(clock::RealDelta())) continue;
    // Has to precede the next update, which no longer lists this voice and would cut it off.
    if (output_) output_->LetFinish(speaker->voice_);
    speaker->Stop();
  }
}

// No frames run in the background, so the device has to be told now.
void Mixer::OnBackground(bool in_background) { UpdateOutput(in_background); }

void Mixer::ForgetStopped() {
  std::erase_if(speakers_, [](const Ref<Speaker>& speaker) {
    if (speaker && !speaker->clip_) speaker->Stop();
    return !speaker || speaker->state_ == Speaker::State::Stopped;
  });
}

void Mixer::UpdateOutput(bool hold_all) {
  // Goes first, so that the loop meets no dead reference and no unloaded clip.
  ForgetStopped();
  if (!output_) return;
  for (const Ref<Speaker>& speaker : speakers_) {
    const float speed = hold_all ? 0 : speaker->Speed();
    // A speaker sought to the very end stands at Samples(), one past the last valid offset, hence
    // the limit. A speed of 0 is passed on as held with a pitch of 1.
    voices_.push_back({.id = speaker->voice_,
                       .clip = speaker->clip_,
                       .sample = std::min(speaker->SamplePosition(), speaker->clip_.Samples() - 1),
                       .gain = speaker->mute ? 0 : std::clamp(speaker->volume, 0.f, 1.f) * listener::Volume(),
                       .pitch = speed > 0 ? speed : 1,
                       .loop = speaker->loop,
                       .held = speed == 0});
  }
  output_->Follow(voices_);
  voices_.clear();
}

}  // namespace engine
