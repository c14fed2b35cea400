#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "services/audio/audio_handler.h"
#include "services/audio/audio_stream_container.h"

namespace Qor::Audio {

/// The sound system: its groups, the master volume, and the quiet while a scene is being replaced.
/// Names are those of the current language's clips. One without a clip is logged and plays nothing.
class AudioControllerBase {
 public:
  using FilterGroups = std::vector<AudioStreamContainer*>;

  static constexpr std::string_view main_volume_settings_pref = "QorMainVolume";
  /// Among several names, "||0.5" is a pause of half a second.
  static constexpr std::string_view PAUSE = "||";

  // These wait for `Start()`. Several clips play one after the other.

  static AudioHandler Play(std::string_view name);
  static AudioHandler Play(const std::vector<std::string>& names);
  static AudioHandler Play(std::initializer_list<std::string> names) { return Play(std::vector(names)); }
  static AudioHandler Play(engine::Clip clip) { return Play(std::vector{std::move(clip)}); }
  static AudioHandler Play(std::vector<engine::Clip> clips);
  static AudioHandler PlayRandom(const std::vector<std::string>& names);
  static AudioHandler PlayRandom(std::initializer_list<std::string> names) { return PlayRandom(std::vector(names)); }
  static AudioHandler PlayRandom(const std::vector<engine::Clip>& clips);

  // These start at once. If the clip already plays in that group, it goes on with the new settings.

  static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
  static PlayingSound PlayMusic(engine::Clip clip, float volume = 1, bool loop = true);
  static PlayingSound PlayVoice(std::string_view name, float volume_override = 1, bool loop = false);

  static engine::Clip GetSound(std::string_view name);

  /// In all groups, with the sequences that hold it. Answers with their number.
  static int StopSound(std::string_view name, float fade_duration = 0);
  static void Release(bool leave_music = false);
  static void ReleaseLeaveMusic() { Release(true); }
  /// Holds every sound but those that ignore the pause.
  static void Pause(bool pause);
  static bool IsPaused();
  static bool IsSoundPlaying(std::string_view name, bool searchInWholeSequence = false);
  /// The master volume is above 0, and some group is not muted.
  static bool IsEnabledSounds();

  /// Throws when there is no such group.
  static AudioStreamContainer& GetGroup(int index);
  static FilterGroups GetGroups();
  static FilterGroups GetGroups(bool music_like);

  /// The master volume, 0 to 1.
  static float GetVolume();
  static void SetVolume(float volume, bool save_prefs = false);
  static bool IsMuted() { return GetVolume() == 0; }
  static void Mute(bool main_mute, bool save_prefs = false) { SetVolume(main_mute ? 0 : 1, save_prefs); }

  static void SetSoundsVolume(float volume, bool save_prefs = false);
  static void SetMusicVolume(float volume, bool save_prefs = false);
  static void MuteAllStreams(bool mute, bool save_prefs = false);
  static void EnableSounds(bool enable, bool save_prefs = false) { MuteAllStreams(!enable, save_prefs); }

  /// Whether a covered screen stops all but the music. It does at first.
  static void ReleaseOnChangeScene(bool enabled);
  /// False from the covering of the screen until the next scene is half loaded: sounds started then are dropped.
  static bool IsValidPlay();

  static void AddMuteMusicToHiddenMenu(engine::Ref<engine::Object> parent);
};

}  // namespace Qor::Audio

namespace Qor {
using Audio::AudioControllerBase;
}
