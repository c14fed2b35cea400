/*
 * Keeps a speaker's state and its position in clip seconds, without asking the device how far it
 * has played. Play hands the speaker to the mixer, which reads its speed and sample position for
 * the output and calls Advance until that returns false or the speaker is stopped.
 */
#include "engine/audio/speaker.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/listener.h"
#include "engine/audio/mixer.h"

namespace engine {

void Speaker::Describe(Fields<Speaker>& fields) {
  fields.Add("clip", &Speaker::clip_);
  fields.Add("volume", &Speaker::volume);
  fields.Add("pitch", &Speaker::pitch);
  fields.Add("loop", &Speaker::loop);
  fields.Add("mute", &Speaker::mute);
}

void Speaker::SetClip(Clip clip) {
  Stop();
  clip_ = std::move(clip);
}

void Speaker::Play() {
  // A restart thus begins at 0, while a speaker that is already stopped keeps the position Seek
  // gave it.
  if (state_ != State::Stopped) Stop();
  if (!clip_ || !IsRunning()) return Stop();
  state_ = State::Playing;
  Mixer::Get().Start(*this);
}

void Speaker::Stop() {
  state_ = State::Stopped;
  position_ = 0;
}

void Speaker::Pause() {
  if (IsPlaying()) state_ = State::Paused;
}

void Speaker::Resume() {
  if (IsPaused()) state_ = State::Playing;
}

int Speaker::SamplePosition() const {
  // Pausing right after a start would otherwise give 0, which together with not playing means that
  // the clip is over.
  return std::max(static_cast<int>(position_ * clip_.SampleRate()), IsPaused() ? 1 : 0);
}

void Speaker::Seek(float seconds) {
  position_ = seconds > 0 ? std::min(seconds, clip_.Length()) : 0;
  // The output reads a position only for a new id, so without one a playing voice would not jump.
  voice_ = Mixer::Get().NewVoice();
}

float Speaker::Speed() const {
  const bool held = !IsPlaying() || (listener::IsPaused() && !ignore_listener_pause);
  return held || !std::isfinite(pitch) ? 0 : std::abs(pitch);
}

bool Speaker::Advance(float real_seconds) {
  const float speed = Speed();
  if (speed == 0) return true;
  const double length = clip_.Length();
  position_ += static_cast<double>(real_seconds) * speed;
  if (position_ < length) return true;
  // A length of 0 has to end here, as fmod by 0 gives NaN. In a loop of 2 seconds, 2.3 wraps to
  // 0.3, so no time is lost.
  if (!loop || length == 0) return false;
  position_ = std::fmod(position_, length);
  return true;
}

}  // namespace engine
