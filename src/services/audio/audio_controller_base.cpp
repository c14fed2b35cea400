/*
 * Fronts the game's sounds with static calls over one shared SoundSystem, built on first use from
 * the settings and the stored master volume. The Play family turns names or clips into an
 * AudioHandler that still has to be started, while PlayMusic and PlayVoice start theirs at once.
 * Master volume and pause go to the engine's listener; stopping, muting and playing queries go
 * through the groups. Scene loading events release the groups that are not music-like and flip
 * valid_play, which AudioHandler reads through IsValidPlay before it takes a stream.
 */
#include "services/audio/audio_controller_base.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/ranges.h>

#include "engine/audio/listener.h"
#include "engine/core/chance.h"
#include "engine/core/prefs.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "framework/core/ads_interop.h"
#include "framework/core/qor_debug.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor::Audio {
namespace {

/// Adverts are muted at any master volume below this.
constexpr float kInaudible = 0.01f;

struct SoundSystem : engine::Tracked {
  void OnFirstUse() {
    const float volume = engine::Prefs::GetFloat(AudioControllerBase::main_volume_settings_pref, 1);
    engine::listener::SetVolume(volume);
    engine::listener::SetPaused(false);
    for (const AudioGroupSettings& settings : QorSettings::settings().audio_groups) {
      // The size before the push is the new group's index, so the first settings entry gets the
      // default name for 0 and GetGroup(0) finds it.
      const std::string name = AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size()));
      groups.push_back(std::make_unique<AudioStreamContainer>(settings, name));
    }
    ADS::Core::AdsInterop::SetMuteSounds(volume < kInaudible);
    SceneLoaderBase::OnScreenObscured() += {this, &SoundSystem::OnScreenObscured};
    SceneLoaderBase::OnLoadProgressChange() += {this, &SoundSystem::OnLoadProgress};
  }

  void OnScreenObscured() {
    AudioControllerBase::ReleaseLeaveMusic();
    valid_play = false;
  }
  // Exactly half is not enough: 0.5 keeps new sounds held back, 0.51 lets them through. This
  // listener stays connected after ReleaseOnChangeScene(false).
  void OnLoadProgress(float progress) { valid_play = progress > 0.5f; }

  std::vector<std::unique_ptr<AudioStreamContainer>> groups;
  bool valid_play = true;
};

engine::PerRun<SoundSystem> sound_system;

/// The listener has the stored volume only once the system has been set up.
void EnsureSetUp() { *sound_system; }

AudioHandler Silence(std::string_view why) {
  QorDebugExtensions::Error(QorDebug::Audio, why);
  return {};
}

// Gives back a list of one, or an empty list for an empty one, which the Play overloads then log.
// Relies on Range leaving out its upper bound, as size() is one past the last index.
template <class Item>
std::vector<Item> OneOf(const std::vector<Item>& items) {
  if (items.empty()) return {};
  return {items[engine::chance::Range(0, static_cast<int>(items.size()))]};
}

/// 0 when it is no number. The decimal mark is a point on every device.
float PauseLength(std::string_view item) {
  // The caller has checked that the item begins with PAUSE. "||0.5" leaves "0.5"; text such as
  // "||abc" ends up as 0.
  item.remove_prefix(AudioControllerBase::PAUSE.size());
  const float seconds = engine::ParseNumber<float>(engine::Trim(item)).value_or(0);
  return std::isfinite(seconds) ? seconds : 0;
}

PlayingSound StartOnce(AudioHandler handler, StreamGroup group, float volume, bool loop) {
  return handler.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace

AudioHandler AudioControllerBase::Play(std::string_view name) {
  const engine::Clip clip = GetSound(name);
  return clip ? AudioHandler({clip}) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& names) {
  if (names.empty()) return Silence("ArgumentNull - Audio clip names can not be empty!");
  if (names.size() == 1) return Play(names.front());

  std::vector<engine::Clip> clips;
  std::vector<float> intervals;
  // Pauses add up until the next clip that is found takes them: "a", "||0.5", "||0.25", "b" gives
  // the clips a, b and the intervals 0, 0.75. A name without a clip takes no interval, so a pause
  // before it moves on to the next clip. One left at the end follows the last clip.
  float pause = 0;
  for (const std::string& name : names) {
    if (name.starts_with(PAUSE)) {
      pause += PauseLength(name);
    } else if (const engine::Clip clip = GetSound(name)) {
      intervals.push_back(std::exchange(pause, 0));
      clips.push_back(clip);
    }
  }
  if (clips.empty()) {
    return Silence(fmt::format("No sound was found for a queue! Sound Names: {}", fmt::join(names, ", ")));
  }
  if (pause > 0) intervals.push_back(pause);
  return AudioHandler(std::move(clips)).Intervals(std::move(intervals));
}

AudioHandler AudioControllerBase::Play(std::vector<engine::Clip> clips) {
  if (clips.empty()) return Silence("ArgumentNull - AudioClips can not be empty!");
  // Just the first clip is checked here; a null further on is passed over by the sequence.
  if (!clips.front()) return Silence("You're trying to play a NULL AudioClip! Check it.");
  return AudioHandler(std::move(clips));
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& names) { return Play(OneOf(names)); }

AudioHandler AudioControllerBase::PlayRandom(const std::vector<engine::Clip>& clips) { return Play(OneOf(clips)); }

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
  return StartOnce(Play(name), StreamGroup::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(engine::Clip clip, float volume, bool loop) {
  return StartOnce(Play(std::move(clip)), StreamGroup::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view name, float volume_override, bool loop) {
  return StartOnce(Play(name), StreamGroup::VOICE, volume_override, loop);
}

engine::Clip AudioControllerBase::GetSound(std::string_view name) {
  EnsureSetUp();
  return LocalizationManager::GetSound(name);
}

int AudioControllerBase::StopSound(std::string_view name, float fade_duration) {
  const std::string own_name(name);  // `name` may belong to whoever hears of the stop
  int stopped = 0;
  for (const auto& group : sound_system->groups) stopped += group->StopSound(own_name, fade_duration);
  return stopped;
}

void AudioControllerBase::Release(bool leave_music) {
  for (AudioStreamContainer* group : leave_music ? GetGroups(false) : GetGroups()) group->Release();
}

void AudioControllerBase::Pause(bool pause) {
  // Setting up unpauses the listener, so it has to come first, or the first later use of the
  // system would undo this pause.
  EnsureSetUp();
  engine::listener::SetPaused(pause);
}

bool AudioControllerBase::IsPaused() {
  EnsureSetUp();
  return engine::listener::IsPaused();
}

bool AudioControllerBase::IsSoundPlaying(std::string_view name, bool searchInWholeSequence) {
  return std::ranges::any_of(sound_system->groups,
                             [&](const auto& group) { return group->IsSoundPlaying(name, searchInWholeSequence); });
}

bool AudioControllerBase::IsEnabledSounds() {
  // all_of holds for an empty list, so without groups this answers false whatever the master
  // volume.
  return !IsMuted() && !std::ranges::all_of(sound_system->groups, &AudioStreamContainer::IsMuted);
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
  // A negative index turns into a huge unsigned one, so at() throws for -1 as it does for an index
  // past the end.
  return *sound_system->groups.at(static_cast<std::size_t>(index));
}

AudioControllerBase::FilterGroups AudioControllerBase::GetGroups() {
  FilterGroups groups;
  for (const auto& group : sound_system->groups) groups.push_back(group.get());
  return groups;
}

AudioControllerBase::FilterGroups AudioControllerBase::GetGroups(bool music_like) {
  FilterGroups groups = GetGroups();
  std::erase_if(groups, [music_like](const auto* group) { return group->IsMusicLike() != music_like; });
  return groups;
}

float AudioControllerBase::GetVolume() {
  EnsureSetUp();
  return engine::listener::Volume();
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  // Setup writes the stored volume to the listener and would overwrite the new one if it ran
  // afterwards.
  EnsureSetUp();
  engine::listener::SetVolume(volume);
  // A change that is not saved leaves the adverts' mute as it was, too.
  if (!save_prefs) return;
  engine::Prefs::SetFloat(main_volume_settings_pref, volume);
  ADS::Core::AdsInterop::SetMuteSounds(volume < kInaudible);
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (const auto& group : sound_system->groups) group->Mute(mute, save_prefs);
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
  // Reaching the system here sets it up first, and with that makes the default subscription that
  // the next line removes.
  const engine::Callback handler{&*sound_system, &SoundSystem::OnScreenObscured};
  // Removing before adding keeps a repeated call with true from leaving two subscriptions.
  SceneLoaderBase::OnScreenObscured() -= handler;
  if (enabled) SceneLoaderBase::OnScreenObscured() += handler;
}

bool AudioControllerBase::IsValidPlay() {
  // A load that ends without reporting more than half would leave the flag down, so asking while
  // nothing loads raises it again.
  if (!sound_system->valid_play && !SceneLoaderBase::IsLoadingLevel()) sound_system->valid_play = true;
  return sound_system->valid_play;
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(engine::Ref<engine::Object> parent) {
  CanvasConstructor::AddToggle(
      parent, "Enable Music", !GetGroup(AudioGroupSettings::MUSIC).IsMuted(),
      [](CanvasConstructor::ChangeToggle&, bool on) { GetGroup(AudioGroupSettings::MUSIC).Mute(!on); });
}

}  // namespace Qor::Audio
