/*
 * Offers sound to the games as static calls on top of `AudioControllerBase`. The `PlaySound`
 * overloads differ in what is played, a name, a clip or a list of either, and in whether the
 * caller brings a speaker. The calls that take a `StreamGroup` find the group's container through
 * `GetGroup` and pass the request on to it. The classes at the end put the same calls under other
 * names and hold no state.
 */
#pragma once

#include "services/audio/audio_controller_base.h"

namespace Qor {

/// The games' way to sound: `AudioController::PlaySound("victory")`. Every call starts another copy.
class AudioController : public AudioControllerBase {
 public:
  using Source = engine::Ref<engine::Speaker>;

  // `volume_override` is handed to the handler as it is, without a range check here.
  static PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  static PlayingSound PlaySound(engine::Clip clip, StreamGroup group = StreamGroup::FX, float volume_override = 1,
                                bool loop = false);
  // An empty `intervals`, the default, is passed on as an empty list.
  static PlayingSound PlaySound(std::vector<engine::Clip> clips, StreamGroup group = StreamGroup::FX,
                                std::vector<float> intervals = {}, float volume_override = 1, bool loop = false);
  /// `interval` seconds go before every clip, on top of the list's own pauses.
  static PlayingSound PlaySound(const std::vector<std::string>& snd_name, StreamGroup group = StreamGroup::FX,
                                float interval = 0, float volume_override = 1, bool loop = false);
  // Serves calls such as `PlaySound({"a", "b"})`. For a braced argument C++ prefers an
  // `initializer_list` parameter, which settles the choice among the overloads.
  static PlayingSound PlaySound(std::initializer_list<std::string> snd_name, StreamGroup group = StreamGroup::FX,
                                float interval = 0, float volume_override = 1, bool loop = false) {
    // The conversion to a vector selects the overload above; passing the list itself on would call
    // this function again.
    return PlaySound(std::vector(snd_name), group, interval, volume_override, loop);
  }

  // The same on the caller's own speaker. They answer with the seconds left.

  static float PlaySound(std::string_view snd_name, Source custom_src, StreamGroup group = StreamGroup::FX,
                         float volume_override = 1, bool loop = false, float pitch = 1,
                         engine::Callback<> on_complete = {});
  // The one `PlaySound` whose group has no default: a single clip on the caller's speaker needs
  // its group named.
  static float PlaySound(engine::Clip clip, Source custom_src, StreamGroup group, float volume_override = 1,
                         bool loop = false, float pitch = 1, engine::Callback<> on_complete = {});
  static float PlaySound(std::vector<engine::Clip> clips, Source custom_src, StreamGroup group = StreamGroup::FX,
                         std::vector<float> intervals = {}, float volume_override = 1, bool loop = false,
                         float pitch = 1, engine::Callback<> on_complete = {});
  // `interval` works as in the overload without a speaker: one number, repeated before every clip.
  static float PlaySound(const std::vector<std::string>& snd_name, Source custom_src,
                         StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                         bool loop = false, float pitch = 1, engine::Callback<> on_complete = {});

  using AudioControllerBase::GetGroup;
  using AudioControllerBase::IsSoundPlaying;
  using AudioControllerBase::Release;
  using AudioControllerBase::StopSound;

  // The cast selects the inherited overload that takes a number; without it this function would
  // call itself. The using-declarations above are needed for that, because a function declared
  // here hides the base's functions of the same name.
  static Audio::AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(static_cast<int>(group)); }
  // Looks for the name in this group only, so a sound of that name playing in another group goes
  // on.
  static int StopSound(std::string_view snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name); }
  // Releasing a group means stopping its sounds, whatever their names.
  static void Release(StreamGroup group) { GetGroup(group).StopSounds(); }
  // Answers for this group alone; the sound may still be playing in another one.
  static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
    return GetGroup(group).IsSoundPlaying(snd_name);
  }

  static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
  // Another name for `GetGroupVolume`, with the same result.
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
  // These three don't store the volume.
  static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
  // The same as above with the arguments the other way round, so both orders compile and do the
  // same.
  static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
  // Takes no group but a choice between two: `SetStreamsVolume(0.5f, true)` sets the music's
  // volume, and with `false` the sounds' volume.
  static void SetStreamsVolume(float volume, bool is_music) {
    is_music ? SetMusicVolume(volume) : SetSoundsVolume(volume);
  }

  // `param` is true to mute and false to be heard again. `EnableMusic` turns its own argument
  // round for this, so `EnableMusic(true)` arrives as `Mute(false, true)`. The choice is not
  // stored unless `save_settings` asks for it.
  static void MuteStreams(StreamGroup group, bool param, bool save_settings = false) {
    GetGroup(group).Mute(param, save_settings);
  }
  /// Stores the choice.
  static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }
};

// Free-standing forms of calls that the handler and the controller already have.
class AudioHandlerExtensions {
 public:
  // Changes the handler it is given and returns what the handler's own `Group` does, so that a
  // chain can go on.
  static AudioHandler& Group(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(group);
  }
  // Does exactly what `Group` does, under a second name.
  static AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(group);
  }
  static Audio::AudioStreamContainer& Container(StreamGroup group) { return AudioController::GetGroup(group); }
};

}  // namespace Qor

namespace Qor::Audio {

// Answers questions about a group by asking its container at that moment, so nothing here can go
// stale.
class Common {
 public:
  // Asks the container rather than comparing with `MUSIC`, so other groups can count as music too.
  // `IsGroupSettingsMuted` depends on this answer.
  static bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
  static bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }
  static float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
  /// The music's mute stands for all groups that are like music, and that of the effects for the rest.
  static bool IsGroupSettingsMuted(StreamGroup group) {
    // The group's own mute is not read, unless it is `MUSIC` or `FX` itself. For any other group
    // that is like music, muting `MUSIC` makes this true, whatever the group's own state.
    return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
  }
};

}  // namespace Qor::Audio
