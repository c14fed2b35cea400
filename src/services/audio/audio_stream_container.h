#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "framework/core/qor_settings.h"
#include "framework/core/safe_event.h"
#include "services/audio/playing_sound.h"

namespace Qor::Audio {

/// One sound group: a pool of speakers that share a volume and a mute. Clip names are compared ignoring case.
class AudioStreamContainer final : public engine::Tracked {
 public:
  /// Gets a clip's name, empty for any clip, and a count that it may raise for sounds of its own.
  using CounterCallback = engine::Event<std::string_view, int&>;

  /// The group's name follows these in the preferences.
  static constexpr std::string_view settings_volume_pref = "qorgroupvolume";
  static constexpr std::string_view settings_muted_pref = "qorgroupmuted";

  AudioStreamContainer(AudioGroupSettings settings, std::string name);
  AudioStreamContainer(const AudioStreamContainer&) = delete;

  float Volume() const { return volume; }
  void SetVolume(float value, bool save_prefs = false);
  /// Fades there in real time.
  void SetVolume(float value, float duration, bool save_prefs = false);
  float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }

  bool IsMuted() const { return mute; }
  void Mute(bool muted, bool save_prefs = false);

  bool IsMusicLike() const { return group_settings.isMusicLike; }
  /// A new sound stops the others, except those whose completion somebody waits for.
  bool Solo() const { return solo_playing; }
  void SetSolo(bool solo) { solo_playing = solo; }
  /// The pitch follows the time scale.
  bool HandleTimeScale() const { return handle_time_scale; }
  void SetHandleTimeScale(bool handle);

  /// Also the sequences that hold that clip. Answers with their number.
  int StopSound(std::string_view name, float fade_duration = 0);
  void StopSounds(float fade_duration = 0);
  void Release() { StopSounds(); }

  bool IsSoundPlaying(std::string_view name, bool searchInWholeSequence = false) const;
  bool IsSoundPlayingAny() const;
  /// Searches whole sequences.
  PlayingSound GetPlaying(std::string_view name) const;
  std::vector<PlayingSound> GetAllPlaying() const;

  /// Asked when none of the group's own streams plays the clip.
  CounterCallback OnSoundPlayingRequest;
  CounterCallback OnStopSound;
  /// With the volume times the group's multiplier.
  engine::Event<float> OnGroupVolumeChanged;
  SafeEvent<bool> OnGroupMuted;

  // The handlers' and streams' calls

  void OnPrepareNewSound();
  /// An idle stream of the pool, which grows when there is none.
  AudioStream& GetEmpty();
  /// A stream on a caller's own speaker stays bound only until it stops.
  AudioStream& BindStream(engine::Ref<engine::Speaker> source);
  void UnbindStream(const AudioStream& stream);
  bool IsPooled(const AudioStream& stream) const;

 private:
  void SaveVolume(float value) const;
  void ApplyVolume(float value);
  engine::Routine FadeVolume(float target, float duration);
  int Count(const CounterCallback& listeners, std::string_view name, int count) const;
  void ReportTooManyStreams() const;

  std::string stream_type_name;
  AudioGroupSettings group_settings;
  engine::Ref<engine::Object> src_parent;
  std::vector<std::shared_ptr<AudioStream>> elements;
  float volume;
  bool handle_time_scale = false;
  bool mute;
  bool solo_playing;
  engine::Routine fadeVolumeAction;
};

}  // namespace Qor::Audio
