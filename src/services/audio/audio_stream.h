#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/speaker.h"
#include "services/audio/audio_handler.h"
#include "services/audio/audio_stream_container.h"

namespace Qor::Audio {

/// Waits for the end of the clip on a stream's speaker, or of the speaker itself. A pause is not the end.
struct WaitForEndAudio {
  bool IsDone() const;

  AudioStream& stream;
};

/// Clips with pauses between them, played on one stream as often as was asked.
class AudioSequenceStream {
 public:
  /// Starts at once, and plays until it is destroyed or has completed the stream.
  AudioSequenceStream(AudioStream& stream, const AudioHandler& handler);
  AudioSequenceStream(const AudioSequenceStream&) = delete;
  ~AudioSequenceStream() { routine_.Stop(); }

  const std::vector<engine::Clip> clips;
  const std::vector<float> intervals;
  const float length;
  /// Passes left, counting the one that is playing; negative for endless.
  int repeats;

 private:
  engine::Routine Run();
  engine::Routine PlayOnce();
  engine::Wait PauseBefore(std::size_t index) const;

  AudioStream& stream;
  engine::Routine routine_;
};

/// One speaker of a group, and the sound in progress on it. A caller's own speaker may be destroyed at any time.
class AudioStream final : public engine::Tracked, public std::enable_shared_from_this<AudioStream> {
 public:
  static constexpr std::string_view wrongOnCompleteSubscribe =
      "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
      "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered when sound "
      "is interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

  AudioStream(engine::Ref<engine::Speaker> source, AudioStreamContainer& group) : src(source), container(group) {}
  AudioStream(const AudioStream&) = delete;

  explicit operator bool() const { return bool{src}; }

  /// With `firstOnly` the handler's first clip plays alone; otherwise all play as a sequence.
  PlayingSound Play(const AudioHandler& handler, bool firstOnly);
  void Pause(bool pause);
  void Stop();
  /// A fade is cut short to end with the clip.
  void Stop(float fade_duration);
  /// The sound has ended by itself.
  void CompleteStream();

  void SetVolume(float volume);
  void SetSmoothVolume(float duration, float target, engine::Callback<> callback);
  void SetPitch(float pitch);
  void SetMute(bool mute);
  void SetLoops(int repetitions);
  void SetOutputMixerGroup(std::string group);

  // The group's calls, when its own settings have changed
  void OnGroupVolume(float group_volume);
  void OnGroupMute() { SetMute(mute_self); }
  void ResetPitch();

  bool IsPlaying() const { return playing; }
  bool IsSequence() const { return sequence_playing != nullptr; }
  bool IsPlayingClip(std::string_view name, bool searchInWholeSequence) const;
  bool IsAttachedTo(const engine::Ref<engine::Object>& object) const { return src && object == &src->GetObject(); }
  std::string GetClipName() const { return CurrentClip().Name(); }
  float GetLength() const;
  float GetTimeLeft() const;

  void StartSoundStopMonitor();
  void KillSoundStopMonitor() { sound_stop_monitor.Stop(); }

  /// Anything but an error is written only with the settings' `audio_controller_debug`.
  void LogClip(std::string_view msg, bool error = false) const;

  engine::Event<> OnComplete;
  SafeEvent<> OnStop;

 private:
  friend class AudioSequenceStream;
  friend class PlayingSound;
  friend struct WaitForEndAudio;

  void PlaySingle(const AudioHandler& handler);
  void PlaySequence(const AudioHandler& handler);
  engine::Routine WatchForEnd();
  engine::Routine Fade(float duration, float target, engine::Callback<> callback);

  engine::Clip CurrentClip() const { return src ? src->GetClip() : nullptr; }
  bool IgnoresPause() const { return src && src->ignore_listener_pause; }
  bool FollowsTimeScale() const { return container.HandleTimeScale() && !IgnoresPause(); }

  engine::Ref<engine::Speaker> src;
  AudioStreamContainer& container;
  std::uint64_t playback_ = 0;  // counts its sounds, so that a handle to an earlier one stays empty
  bool playing = false;
  bool paused = false;
  bool mute_self = false;
  float volume_self = 1;
  float pitch_self = 1;
  std::unique_ptr<AudioSequenceStream> sequence_playing;
  engine::Routine sound_stop_monitor;
  engine::Routine smooth_volume_change_action;
};

}  // namespace Qor::Audio
