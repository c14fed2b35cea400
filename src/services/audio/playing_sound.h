#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/clip.h"
#include "engine/core/callback.h"

namespace engine {
class Speaker;
}

namespace Qor::Audio {

class AudioStream;

/// A handle to a started sound, cheap to copy. It becomes empty for good the moment that sound stops; then its setters
/// do nothing and its queries give harmless answers.
///
///     if (voice) voice.Stop();                              // still playing?
///     co_await AudioControllerBase::PlayVoice("pp-3");      // until it ends
///     CallLater({this, &Intro::Next}, AudioControllerBase::PlayVoice("pp-4"));  // as a float it is `TimeLeft()`
class PlayingSound {
 public:
  /// The length of no sound, in seconds: a step that is timed by one still takes a moment.
  static constexpr float kNoLength = 0.1f;
  static const PlayingSound Empty;

  constexpr PlayingSound() = default;
  constexpr PlayingSound(std::nullptr_t) {}
  /// Of what the stream plays now.
  explicit PlayingSound(AudioStream& stream);

  explicit operator bool() const { return IsPlaying(); }
  /// To a float only, so that it can never turn into a `bool` by way of a number.
  template <std::same_as<float> Seconds>
  operator Seconds() const {
    return TimeLeft();
  }
  /// All empty handles are equal.
  bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }

  /// A routine waits for the end, and beyond it for as long as a scene load holds sounds back.
  bool IsDone() const;
  PlayingSound Wait() const { return *this; }

  /// A negative volume means 1.
  PlayingSound Volume(float volume) const;
  PlayingSound Pitch(float pitch) const;
  PlayingSound MixerGroup(std::string group) const;
  /// Negative for endless. Only a sequence can count beyond 1.
  PlayingSound Loops(int repetitions) const;
  PlayingSound Loop(bool loop) const { return Loops(loop ? -1 : 0); }
  PlayingSound Mute(bool mute) const;
  PlayingSound Time(float seconds) const;
  PlayingSound Pause(bool pause) const;
  /// `on_faded` is not called if the sound stops or another fade takes over.
  PlayingSound FadeVolume(float target, float duration, engine::Callback<> on_faded = {}) const;

  // An empty handle calls these back on the next frame.
  /// Only when it ends by itself, and after the `OnStop` callbacks.
  PlayingSound OnComplete(engine::Callback<> callback) const;
  PlayingSound OnStop(engine::Callback<> callback) const;

  void Stop() const;
  void Stop(float fade_duration) const;
  /// Empties this handle and leaves the sound playing.
  void Dispose() { stream_ = nullptr; }

  /// True also while it is paused.
  bool IsPlaying() const { return Stream() != nullptr; }
  bool IsSequence() const;
  bool IsPaused() const;
  bool IgnoreListenerPause() const;
  float Volume() const;
  float Pitch() const;
  bool Mute() const;
  bool Loop() const { return Loops() == -1; }
  int Loops() const;
  std::string MixerGroup() const;
  engine::Clip Clip() const;
  float Length() const;
  /// A sequence always answers with its whole length.
  float TimeLeft() const;
  float Time() const;
  /// False for a sound on a caller's own speaker.
  bool TryGetSource(engine::Ref<engine::Speaker>& source) const;

 private:
  /// Null once the sound has stopped, even if its stream has been given another.
  AudioStream* Stream() const;
  AudioStream* StreamOrWarn() const;
  engine::Speaker* SourceOrWarn() const;

  engine::Ref<AudioStream> stream_;
  std::uint64_t playback_ = 0;
  bool allowWarnings = false;
};

inline constexpr PlayingSound PlayingSound::Empty;

}  // namespace Qor::Audio

namespace Qor {
using Audio::PlayingSound;
}
