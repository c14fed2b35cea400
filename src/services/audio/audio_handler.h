#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/audio/playing_sound.h"
#include "services/audio/stream_group.h"

namespace Qor::Audio {

class AudioStreamContainer;

/// What to play and how. Nothing sounds until it is started:
///
///     AudioControllerBase::Play({"pp-1", "||0.5", "pp-2"}).LikeVoice().OnComplete({this, &Intro::Next}).Start();
///
/// Without clips it plays nothing and calls back on the next frame, so whatever follows a sound still follows.
class AudioHandler {
 public:
  AudioHandler() = default;
  explicit AudioHandler(std::vector<engine::Clip> clips);

  // While the sound plays, these are passed on to it.

  /// A negative volume means 1.
  AudioHandler& Volume(float value);
  AudioHandler& Pitch(float value);
  AudioHandler& Loop(bool endless);
  /// How often all its clips are played; negative for endless.
  AudioHandler& Loops(int repetitions);
  AudioHandler& MixerGroup(std::string group);
  /// Only when it ends by itself. Never called for a sound that a scene load holds back.
  AudioHandler& OnComplete(engine::Callback<> callback);
  AudioHandler& OnStop(engine::Callback<> callback);

  // While the sound plays, these are refused with an error.

  AudioHandler& Group(int index);
  AudioHandler& Group(StreamGroup group) { return Group(static_cast<int>(group)); }
  AudioHandler& LikeVoice() { return Group(StreamGroup::VOICE); }
  AudioHandler& LikeMusic() { return Group(StreamGroup::MUSIC); }
  /// Plays on through the game's pause, and waits and fades in real time.
  AudioHandler& IgnorePause(bool ignore);
  /// Seconds before each clip; one more is a pause after the last.
  AudioHandler& Intervals(std::vector<float> seconds);
  /// Lengthens the intervals that there are, place by place; sets them if there are none.
  AudioHandler& AddIntervals(const std::vector<float>& seconds);
  /// When not allowed, a start joins the sound of the same group that already plays the first clip.
  AudioHandler& AllowDuplicate(bool allow);
  /// Seconds into a single clip.
  AudioHandler& StartTime(float seconds);

  AudioHandler& SetVolume(float value = 1) { return Volume(value); }
  AudioHandler& SetPitch(float value = 1) { return Pitch(value); }
  AudioHandler& SetLoop(bool endless = false) { return Loop(endless); }
  AudioHandler& SetMixerGroup(std::string group) { return MixerGroup(std::move(group)); }
  AudioHandler& SetIgnorePause(bool ignore = false) { return IgnorePause(ignore); }
  AudioHandler& SetIntervals(std::vector<float> seconds) { return Intervals(std::move(seconds)); }

  /// Does nothing: a speaker of one's own is given to `Start`.
  AudioHandler& Source(const engine::Ref<engine::Speaker>&) { return *this; }
  /// For one that may rightly never be started.
  AudioHandler& DisableWarning();
  /// Nobody watches for the end of a single clip, so it counts as playing until it is stopped.
  AudioHandler& DisableManagedStopCall();

  /// On one of the group's speakers unless `source` is given. It may be started again, but its completion callbacks go
  /// with the first sound.
  PlayingSound Start(engine::Ref<engine::Speaker> source = {});
  PlayingSound Play(engine::Ref<engine::Speaker> source = {}) { return Start(source); }
  /// Starts it unless it is playing.
  PlayingSound Playing() { return isSoundStarted() ? playingSound : Start(); }
  PlayingSound Wait() { return Playing(); }
  /// Speaks it as a voice, telling `animation_action` true now and false at the end. Does nothing if that is muted.
  PlayingSound StartPhrase(engine::Callback<bool> animation_action = {});
  /// The seconds left; starts it unless it is playing.
  template <std::same_as<float> Seconds>
  operator Seconds() {
    return isSoundStarted() ? playingSound.TimeLeft() : Start().Length();
  }

  bool isSoundStarted() const { return playingSound.IsPlaying(); }
  bool Loop() const { return loop; }
  float Pitch() const { return pitch; }
  float Volume() const { return volume; }
  /// Seconds for one pass through all clips and intervals, with a little to spare.
  float CalculateFullLength() const;

 private:
  friend class AudioSequenceStream;
  friend class AudioStream;
  struct ForgottenStart;

  bool MayChange(std::string_view option) const;
  PlayingSound InternalStart(engine::Ref<engine::Speaker> source);
  /// Empty when the group does not play the first clip.
  PlayingSound JoinDuplicate(AudioStreamContainer& group) const;

  bool loop = false;
  float volume = 1;
  int stream_group_id = 0;
  bool duplicates_allowed = true;
  bool ignore_pause = false;
  bool managed_call_stop = true;
  int repeats = 0;
  float pitch = 1;
  float start_time = 0;
  std::vector<float> intervals;
  std::string mixer_group;
  std::vector<engine::Callback<>> complete_action;
  std::vector<engine::Callback<>> stop_action;
  std::vector<engine::Clip> audio_clips;
  PlayingSound playingSound;
  std::shared_ptr<ForgottenStart> start_call_stack;  // only in an editor; shared by the copies
};

}  // namespace Qor::Audio

namespace Qor {
using Audio::AudioHandler;
}
