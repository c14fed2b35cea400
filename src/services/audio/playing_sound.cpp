/*
 * Lets callers steer a sound through a handle that may outlive it. Every access goes through
 * `Stream`, which finds the stream only while it still plays the very playback that the handle was
 * made for. Setters return a handle so that calls can be chained, and queries fall back to fixed
 * values once the sound is over.
 */
#include "services/audio/playing_sound.h"

#include "framework/core/next_frame_call.h"
#include "framework/core/qor_debug.h"
#include "framework/core/utils.h"
#include "services/audio/audio_controller_base.h"
#include "services/audio/audio_stream.h"

namespace Qor::Audio {

PlayingSound::PlayingSound(AudioStream& stream) : stream_(&stream), playback_(stream.playback_), allowWarnings(true) {}

// Streams are reused, so the pointer alone proves nothing. A handle made at playback 7 is empty
// once its stream has gone on to playback 8, even though that stream is playing.
AudioStream* PlayingSound::Stream() const {
  AudioStream* stream = stream_.Get();
  return stream && stream->playing && stream->playback_ == playback_ ? stream : nullptr;
}

AudioStream* PlayingSound::StreamOrWarn() const {
  AudioStream* stream = Stream();
  // Only handles made from a stream log this; a default one is empty from the start and stays
  // quiet.
  if (!stream && allowWarnings) {
    QorDebugExtensions::Log(QorDebug::Audio, "Can not access the stream because it is already completed!");
  }
  return stream;
}

engine::Speaker* PlayingSound::SourceOrWarn() const {
  const AudioStream* stream = StreamOrWarn();
  return stream ? stream->src.Get() : nullptr;
}

// While plays are not valid a finished sound does not count as done, so a waiting routine is held
// until they are again.
bool PlayingSound::IsDone() const { return !IsPlaying() && AudioControllerBase::IsValidPlay(); }

PlayingSound PlayingSound::Volume(float volume) const {
  if (AudioStream* stream = StreamOrWarn()) stream->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

PlayingSound PlayingSound::Pitch(float pitch) const {
  if (AudioStream* stream = StreamOrWarn()) stream->SetPitch(pitch);
  return *this;
}

PlayingSound PlayingSound::MixerGroup(std::string group) const {
  if (AudioStream* stream = StreamOrWarn()) stream->SetOutputMixerGroup(std::move(group));
  return *this;
}

PlayingSound PlayingSound::Loops(int repetitions) const {
  if (AudioStream* stream = StreamOrWarn()) stream->SetLoops(repetitions);
  return *this;
}

PlayingSound PlayingSound::Mute(bool mute) const {
  if (AudioStream* stream = StreamOrWarn()) stream->SetMute(mute);
  return *this;
}

PlayingSound PlayingSound::Time(float seconds) const {
  if (engine::Speaker* source = SourceOrWarn()) source->Seek(seconds);
  return *this;
}

PlayingSound PlayingSound::Pause(bool pause) const {
  if (AudioStream* stream = StreamOrWarn()) stream->Pause(pause);
  return *this;
}

PlayingSound PlayingSound::FadeVolume(float target, float duration, engine::Callback<> on_faded) const {
  const PlayingSound self = *this;  // the callback may come at once, and overwrite this handle
  if (AudioStream* stream = StreamOrWarn()) stream->SetSmoothVolume(duration, target, std::move(on_faded));
  return self;
}

PlayingSound PlayingSound::OnComplete(engine::Callback<> callback) const {
  if (AudioStream* stream = StreamOrWarn()) {
    // An endless sound does not end by itself, so the editor reports such a subscription. The
    // callback is added all the same.
    if (Loops() < 0 && Utils::isEditor()) {
      QorDebugExtensions::Error(QorDebug::Audio, AudioStream::wrongOnCompleteSubscribe);
    }
    stream->OnComplete += std::move(callback);
  } else if (callback) {
    // The sound is over already, so the callback is put off to the next frame instead of being
    // lost, and never runs inside this call.
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

PlayingSound PlayingSound::OnStop(engine::Callback<> callback) const {
  if (AudioStream* stream = StreamOrWarn()) {
    stream->OnStop += std::move(callback);
  } else if (callback) {
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

// Stopping a sound that has ended is normal, so this takes `Stream` and logs nothing.
void PlayingSound::Stop() const {
  if (AudioStream* stream = Stream()) stream->Stop();
}

void PlayingSound::Stop(float fade_duration) const {
  if (AudioStream* stream = Stream()) stream->Stop(fade_duration);
}

bool PlayingSound::IsSequence() const { return IsPlaying() && stream_->IsSequence(); }

// The check on the left has to come first here and in the queries below: `stream_` may be null, or
// already be playing another sound.
bool PlayingSound::IsPaused() const { return StreamOrWarn() && stream_->paused; }

bool PlayingSound::IgnoreListenerPause() const { return StreamOrWarn() && stream_->IgnoresPause(); }

float PlayingSound::Volume() const { return StreamOrWarn() ? stream_->volume_self : 1; }

float PlayingSound::Pitch() const { return StreamOrWarn() ? stream_->pitch_self : 1; }

bool PlayingSound::Mute() const { return StreamOrWarn() && stream_->mute_self; }

// A sequence answers with its own repeat count. A single clip knows only endless, -1, or once, 0,
// which is why `Loop()` compares with -1.
int PlayingSound::Loops() const {
  if (IsSequence()) return stream_->sequence_playing->repeats;
  const engine::Speaker* source = SourceOrWarn();
  return source && source->loop ? -1 : 0;
}

std::string PlayingSound::MixerGroup() const {
  const engine::Speaker* source = SourceOrWarn();
  return source ? source->mixer_group : "";
}

engine::Clip PlayingSound::Clip() const { return IsPlaying() ? stream_->CurrentClip() : nullptr; }

float PlayingSound::Length() const { return IsPlaying() ? stream_->GetLength() : kNoLength; }

float PlayingSound::TimeLeft() const { return StreamOrWarn() ? stream_->GetTimeLeft() : kNoLength; }

float PlayingSound::Time() const {
  const engine::Speaker* source = SourceOrWarn();
  return source ? source->Position() : 0;
}

bool PlayingSound::TryGetSource(engine::Ref<engine::Speaker>& source) const {
  // The result is written either way, so a caller's old reference is cleared on failure.
  source = StreamOrWarn() && stream_->container.IsPooled(*stream_) ? stream_->src : nullptr;
  return bool{source};
}

}  // namespace Qor::Audio
