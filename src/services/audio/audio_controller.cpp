/*
 * Implements the `PlaySound` overloads as short chains on an `AudioHandler`: `Play` makes it from
 * names or clips, `Prepare` sets group, volume and loop, and `Start` begins the sound. Overloads
 * without a speaker return the playing sound. Those with one go through `StartOn`, which also sets
 * pitch and completion and returns the seconds left.
 */
#include "services/audio/audio_controller.h"

namespace Qor {
namespace {

// The settings common to all overloads. Pitch is not among them, so overloads without a speaker
// leave it as `Play` made it.
AudioHandler Prepare(AudioHandler handler, StreamGroup group, float volume, bool loop) {
  return handler.Group(group).Volume(volume).Loop(loop);
}

// Repeats one interval for each name: three names and 0.5 add the pauses 0.5, 0.5 and 0.5. Zero or
// less adds none. `AddIntervals` is used rather than `Intervals`, since the pauses come on top of
// those the list already has.
AudioHandler Spaced(const std::vector<std::string>& names, float interval) {
  AudioHandler handler = AudioControllerBase::Play(names);
  return interval > 0 ? handler.AddIntervals(std::vector(names.size(), interval)) : handler;
}

// Everything is set before `Start`, the callback included, so that it is in place when the sound
// begins. The time is read right after starting.
float StartOn(AudioController::Source source, AudioHandler handler, float pitch, engine::Callback<> on_complete) {
  return handler.Pitch(pitch).OnComplete(std::move(on_complete)).Start(source).TimeLeft();
}

}  // namespace

PlayingSound AudioController::PlaySound(std::string_view snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
  return Prepare(Play(snd_name), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(engine::Clip clip, StreamGroup group, float volume_override, bool loop) {
  return Prepare(Play(std::move(clip)), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(std::vector<engine::Clip> clips, StreamGroup group,
                                        std::vector<float> intervals, float volume_override, bool loop) {
  // These intervals are given per clip by the caller and go to `Intervals`, unlike the single
  // number that `Spaced` repeats.
  return Prepare(Play(std::move(clips)).Intervals(std::move(intervals)), group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_name, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
  return Prepare(Spaced(snd_name, interval), group, volume_override, loop).Start();
}

float AudioController::PlaySound(std::string_view snd_name, Source custom_src, StreamGroup group, float volume_override,
                                 bool loop, float pitch, engine::Callback<> on_complete) {
  return StartOn(custom_src, Prepare(Play(snd_name), group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(engine::Clip clip, Source custom_src, StreamGroup group, float volume_override,
                                 bool loop, float pitch, engine::Callback<> on_complete) {
  return StartOn(custom_src, Prepare(Play(std::move(clip)), group, volume_override, loop), pitch,
                 std::move(on_complete));
}

float AudioController::PlaySound(std::vector<engine::Clip> clips, Source custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 engine::Callback<> on_complete) {
  // Kept apart only for the sake of length; `Prepare` takes its own copy of the handler.
  const AudioHandler handler = Play(std::move(clips)).Intervals(std::move(intervals));
  return StartOn(custom_src, Prepare(handler, group, volume_override, loop), pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::vector<std::string>& snd_name, Source custom_src, StreamGroup group,
                                 float interval, float volume_override, bool loop, float pitch,
                                 engine::Callback<> on_complete) {
  // Spacing comes first, then the common settings, and pitch and callback last, in `StartOn`.
  return StartOn(custom_src, Prepare(Spaced(snd_name, interval), group, volume_override, loop), pitch,
                 std::move(on_complete));
}

}  // namespace Qor
