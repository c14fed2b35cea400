/*
 * Plays a sound on one speaker and sees it through to its end. Play copies the handler's
 * callbacks, applies its settings and starts either a single clip, watched by WatchForEnd, or an
 * AudioSequenceStream whose routine plays the clips in turn. A natural end arrives at
 * CompleteStream, which goes through Stop, so OnStop listeners hear of it before OnComplete
 * listeners. Stop ends the fade and the routines and resets the flags, and does nothing when the
 * stream is not playing.
 */
#include "services/audio/audio_stream.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/core/qor_debug.h"
#include "framework/core/utils.h"

namespace Qor::Audio {

bool WaitForEndAudio::IsDone() const {
  if (!stream.src) return true;
  // Applied again at each check, so the pitch keeps up when the time scale changes during the
  // clip.
  if (stream.FollowsTimeScale()) stream.SetPitch(stream.pitch_self);
  // A paused speaker is not playing either, but it stands partway through the clip; back at sample
  // 0 means the end.
  return !stream.src->IsPlaying() && stream.src->SamplePosition() == 0;
}

AudioSequenceStream::AudioSequenceStream(AudioStream& stream, const AudioHandler& handler)
    : clips(handler.audio_clips),
      intervals(handler.intervals),
      length(handler.CalculateFullLength()),
      repeats(handler.repeats),
      stream(stream),
      routine_(Run()) {
  engine::StartRoutine(&stream, routine_);
}

engine::Routine AudioSequenceStream::Run() {
  co_await PlayOnce();
  // With 3 the count goes 3, 2, 1 and makes three passes; 0 and 1 both make one. A negative count
  // is not lowered, so it does not run out.
  while (stream.src && (repeats < 0 || repeats > 1)) {
    if (repeats > 1) --repeats;
    co_await engine::NextFrame{};
    co_await PlayOnce();
  }
  // The Stop this leads to destroys this object, so nothing that touches its members may follow.
  stream.CompleteStream();
}

engine::Routine AudioSequenceStream::PlayOnce() {
  for (std::size_t index = 0; index < clips.size(); ++index) {
    if (index < intervals.size()) co_await PauseBefore(index);
    if (clips[index] && stream.src) {
      stream.src->SetClip(clips[index]);
      stream.src->Play();
    }
    co_await engine::NextFrame{};
    co_await WaitForEndAudio{stream};
  }
  if (clips.size() < intervals.size()) co_await PauseBefore(clips.size());
}

engine::Wait AudioSequenceStream::PauseBefore(std::size_t index) const {
  if (stream.IgnoresPause()) return engine::RealSeconds{intervals[index]};
  return engine::Seconds{intervals[index]};
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
  if (!src) {
    QorDebugExtensions::Error(QorDebug::Audio, "Play is called on null AudioSource");
    return PlayingSound::Empty;
  }
  OnComplete.Clear();
  for (const auto& callback : handler.complete_action) OnComplete += callback;
  if (OnComplete && handler.repeats < 0 && Utils::isEditor()) {
    QorDebugExtensions::Error(QorDebug::Audio, wrongOnCompleteSubscribe);
  }
  OnStop.Clear();
  for (const auto& callback : handler.stop_action) OnStop += callback;

  // Has to change before the handle is made below, so that handles to the previous sound no longer
  // match.
  ++playback_;
  playing = true;
  paused = false;
  // Must be set before SetPitch, which leaves the time scale out for a sound that ignores the
  // pause.
  src->ignore_listener_pause = handler.ignore_pause;
  SetOutputMixerGroup(handler.mixer_group);
  SetPitch(handler.pitch);
  SetMute(false);
  SetVolume(handler.volume);
  firstOnly ? PlaySingle(handler) : PlaySequence(handler);
  return PlayingSound(*this);
}

void AudioStream::PlaySingle(const AudioHandler& handler) {
  src->loop = handler.loop;
  src->SetClip(handler.audio_clips.front());
  if (const float length = src->GetClip().Length(); handler.start_time > 0 && length > 0) {
    // A start beyond the end wraps round: 7 seconds into a clip of 3 starts at 1. The length check
    // keeps fmod from dividing by 0.
    src->Seek(std::fmod(handler.start_time, length));
  }
  src->Play();
  if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
  LogClip("Play");
}

void AudioStream::PlaySequence(const AudioHandler& handler) {
  // On a looping speaker a clip would not come to its end, and the sequence would not move on.
  src->loop = false;
  src->Stop();
  sequence_playing = std::make_unique<AudioSequenceStream>(*this, handler);
  if (!QorDebugExtensions::IsEnabled(QorDebug::Audio)) return;
  std::string line = "Playing sequence";
  for (const engine::Clip& clip : handler.audio_clips) line += " " + clip.Name();
  QorDebugExtensions::Log(QorDebug::Audio, line);
}

void AudioStream::Pause(bool pause) {
  if (!src) return QorDebugExtensions::Error(QorDebug::Audio, "Pause is called on null AudioSource");
  if (!playing) return QorDebugExtensions::Error(QorDebug::Audio, "Pause is called on non-playing AudioStream");
  if (std::exchange(paused, pause) == pause) return;
  pause ? src->Pause() : src->Resume();
}

void AudioStream::Stop() {
  if (!playing) return;
  const auto self = shared_from_this();  // unbinding may drop its only owner
  smooth_volume_change_action.Stop();
  sequence_playing.reset();
  if (!container.IsPooled(*this)) container.UnbindStream(*this);
  KillSoundStopMonitor();
  playing = paused = false;
  if (src) {
    LogClip("Stopped");
    src->SetClip(nullptr);
  } else {
    QorDebugExtensions::Log(QorDebug::Audio, "Stop is called on null AudioSource");
  }
  // A sound cut off has not completed. CompleteStream takes its copy of the listeners before it
  // gets here.
  OnComplete.Clear();
  // Last, since a listener may start the next sound on this very stream.
  OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
  if (!playing || !src) return Stop();
  // With 1 second left of a single clip, a fade of 3 becomes 1. A looping speaker has no end to
  // meet, so the fade keeps its length.
  if (!src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
  SetSmoothVolume(fade_duration, 0, {this, [this] { Stop(); }});
}

void AudioStream::CompleteStream() {
  if (!playing) return;
  const engine::Event<> completed = OnComplete;
  LogClip("Completed");
  Stop();
  // Called after Stop, so a sound that a listener starts on this stream is not cut off.
  TryCall("Audio On Complete", completed);
}

void AudioStream::SetVolume(float volume) {
  volume_self = volume;
  OnGroupVolume(container.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float group_volume) {
  if (src) src->volume = volume_self * group_volume;
}

void AudioStream::SetSmoothVolume(float duration, float target, engine::Callback<> callback) {
  smooth_volume_change_action.Stop();
  if (duration > 0) {
    smooth_volume_change_action = Fade(duration, engine::Clamp01(target), std::move(callback));
    engine::StartRoutine(this, smooth_volume_change_action);
  } else {
    SetVolume(target);
    callback();
  }
}

engine::Routine AudioStream::Fade(float duration, float target, engine::Callback<> callback) {
  // From 1 to 0.25 in 3 seconds is a rate of 0.25 per second. The loop compares exactly, which
  // relies on MoveTowards landing on the target without overshooting.
  const float rate = std::abs(volume_self - target) / duration;
  while (volume_self != target) {
    const float elapsed = IgnoresPause() ? engine::clock::RealDelta() : engine::clock::Delta();
    SetVolume(engine::MoveTowards(volume_self, target, rate * elapsed));
    co_await engine::NextFrame{};
  }
  callback();
}

void AudioStream::SetPitch(float pitch) {
  pitch_self = pitch;
  // pitch_self keeps the unscaled value: 1.2 at a time scale of 0.5 plays at 0.6, while GetLength
  // still reckons with 1.2.
  if (src) src->pitch = FollowsTimeScale() ? pitch * engine::clock::Scale() : pitch;
}

void AudioStream::ResetPitch() {
  if (src) src->pitch = pitch_self;
}

void AudioStream::SetMute(bool mute) {
  // Remembered apart from the group's mute, so OnGroupMute can restore it when the group is
  // unmuted.
  mute_self = mute;
  if (src) src->mute = mute || container.IsMuted();
}

void AudioStream::SetOutputMixerGroup(std::string group) {
  if (src) src->mixer_group = std::move(group);
}

void AudioStream::SetLoops(int repetitions) {
  if (src) src->loop = !IsSequence() && repetitions < 0;
  if (IsSequence()) {
    sequence_playing->repeats = repetitions;
    return;
  }
  if (repetitions > 1) {
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions before Start playback.",
        true);
  }
  // An endless clip has no end to watch for; one made finite again needs the monitor back to
  // complete.
  repetitions < 0 ? KillSoundStopMonitor() : StartSoundStopMonitor();
}

void AudioStream::StartSoundStopMonitor() {
  if (!sound_stop_monitor.IsRunning()) sound_stop_monitor = engine::StartRoutine(this, WatchForEnd());
}

engine::Routine AudioStream::WatchForEnd() {
  co_await engine::NextFrame{};  // even a speaker that could not start must not call back inside `Start`
  co_await WaitForEndAudio{*this};
  CompleteStream();
}

bool AudioStream::IsPlayingClip(std::string_view name, bool searchInWholeSequence) const {
  const auto is_it = [name](const engine::Clip& clip) { return clip && engine::EqualsIgnoringCase(clip.Name(), name); };
  if (!playing) return false;
  if (searchInWholeSequence && IsSequence()) return std::ranges::any_of(sequence_playing->clips, is_it);
  return is_it(CurrentClip());
}

float AudioStream::GetLength() const {
  if (IsSequence()) return sequence_playing->length;
  // The time it takes to play, not the clip's own length: 4 seconds at pitch -2 take 2.
  return CurrentClip() ? CurrentClip().Length() / std::abs(pitch_self) : 0;
}

float AudioStream::GetTimeLeft() const {
  if (!playing || !src) return PlayingSound::kNoLength;
  return IsSequence() ? sequence_playing->length : CurrentClip().Length() / pitch_self - src->Position();
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
  if (!error && !QorSettings::settings().audio_controller_debug) return;
  engine::log::Write({error ? engine::log::Severity::Error : engine::log::Severity::Info,
                      fmt::format("Audio: {} [{}] {}", src ? src->Name() : "source is missing", GetClipName(), msg)});
}

}  // namespace Qor::Audio
