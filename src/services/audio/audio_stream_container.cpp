/*
 * Keeps one group's streams in `elements` and carries its volume and mute to them, each change
 * going to the streams first and to the group's listeners after. A new sound takes its stream from
 * `GetEmpty`, which reuses an idle pooled one or binds another speaker under `src_parent`.
 * `OnPrepareNewSound` has to run before that sound starts, or solo mode would stop it as well.
 * Questions and stops by name walk the same list, and listeners may add sounds of their own
 * through `Count`.
 */
#include "services/audio/audio_stream_container.h"

#include <algorithm>
#include <cmath>

#include "engine/core/prefs.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/qor_debug.h"
#include "framework/core/utils.h"
#include "services/audio/audio_stream.h"

namespace Qor::Audio {
namespace {

constexpr float kFadeStepSeconds = 0.2f;
constexpr std::size_t kManyStreams = 15;

std::string Key(std::string_view setting, std::string_view group) { return fmt::format("{}{}", setting, group); }

}  // namespace

// `stream_type_name` is declared first and so set first: the members after it build their names
// and keys from it, since `name` has been moved from by then. With nothing stored the volume is 1.
AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : stream_type_name(std::move(name)),
      group_settings(settings),
      src_parent(engine::Object::Create(fmt::format("[{}] AudioSources", stream_type_name))),
      volume(engine::Prefs::GetFloat(Key(settings_volume_pref, stream_type_name), 1)),
      mute(engine::Prefs::GetInt(Key(settings_muted_pref, stream_type_name)) == 1),
      solo_playing(settings.isSoloGroup) {
  // The pooled speakers are added to this object, so it has to outlive a scene load for the pool
  // to go on working.
  src_parent->KeepAcrossLoads();
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
  if (save_prefs) SaveVolume(value);
  ApplyVolume(value);
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
  // This also keeps a zero duration out of the division in `FadeVolume`.
  if (duration <= 0) return SetVolume(value, save_prefs);
  if (save_prefs) SaveVolume(value);
  // A running fade has to end first, or two routines would pull `volume` towards different
  // targets.
  fadeVolumeAction.Stop();
  fadeVolumeAction = FadeVolume(engine::Clamp01(value), duration);
  engine::StartRoutine(this, fadeVolumeAction);
}

void AudioStreamContainer::SaveVolume(float value) const {
  engine::Prefs::SetFloat(Key(settings_volume_pref, stream_type_name), value);
  NextFrameCall::SavePrefs();
}

// Listeners get the multiplied value, while the plain one is kept and saved: 0.5 with a multiplier
// of 0.8 is heard as 0.4, and `Volume()` answers 0.5. On a direct set `volume` changes last, so
// listeners should use their argument.
void AudioStreamContainer::ApplyVolume(float value) {
  const float heard = value * group_settings.volume_multiplier;
  for (const auto& stream : elements) stream->OnGroupVolume(heard);
  TryCall("Audio group " + stream_type_name, [&] { OnGroupVolumeChanged(heard); });
  volume = value;
}

engine::Routine AudioStreamContainer::FadeVolume(float target, float duration) {
  // The step is fixed at the start, from the whole distance: 1 to 0 in 2 seconds gives 1 / 2 * 0.2
  // = 0.1, about ten steps.
  const float step = std::abs(volume - target) / duration * kFadeStepSeconds;
  // The exact comparison can end the loop because `MoveTowards` lands on the target itself once it
  // is within a step.
  while (volume != target) {
    volume = engine::MoveTowards(volume, target, step);
    ApplyVolume(volume);
    co_await engine::RealSeconds{kFadeStepSeconds};
  }
}

void AudioStreamContainer::Mute(bool muted, bool save_prefs) {
  // `OnGroupMute` carries no value, so the field must be set before the streams are told.
  mute = muted;
  if (save_prefs) {
    engine::Prefs::SetInt(Key(settings_muted_pref, stream_type_name), muted);
    NextFrameCall::SavePrefs();
  }
  for (const auto& stream : elements) stream->OnGroupMute();
  OnGroupMuted.Invoke(muted);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
  handle_time_scale = handle;
  for (const auto& stream : elements) stream->ResetPitch();
}

// The three walks that stop streams go over a copy: stopping may unbind a stream, and its listeners may add others.

int AudioStreamContainer::StopSound(std::string_view name, float fade_duration) {
  if (name.empty()) return 0;
  QorDebugExtensions::Log(QorDebug::Audio, fmt::format("StopSound {} with fade {}", name, fade_duration));
  int stopped = 0;
  // The copy shares ownership too, so a stream that is unbound by its own stop lives until the
  // walk ends.
  for (const auto& stream : std::vector(elements)) {
    if (!stream->IsPlayingClip(name, true)) continue;
    stream->Stop(fade_duration);
    ++stopped;
  }
  return Count(OnStopSound, name, stopped);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  const auto streams = elements;
  for (const auto& stream : streams) stream->Stop(fade_duration);
  Count(OnStopSound, {}, static_cast<int>(streams.size()));
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (!solo_playing) return;
  int stopped = 0;
  for (const auto& stream : std::vector(elements)) {
    // Stopping this one would leave whoever waits for its completion without an answer, so it
    // plays on beside the new sound.
    if (stream->OnComplete) {
      QorDebugExtensions::Error(
          QorDebug::Audio,
          fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                      stream_type_name, stream->GetClipName()));
    } else {
      stream->Stop();
      ++stopped;
    }
  }
  Count(OnStopSound, {}, stopped);
}

// `count` is a local copy that listeners change by reference: if 2 streams were stopped here and a
// listener adds 1, the answer is 3. Without listeners it comes back unchanged.
int AudioStreamContainer::Count(const CounterCallback& listeners, std::string_view name, int count) const {
  if (listeners) TryCall("Audio group " + stream_type_name, [&] { listeners(name, count); });
  return count;
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view name, bool searchInWholeSequence) const {
  if (name.empty()) return false;
  const auto plays_it = [&](const auto& stream) { return stream->IsPlayingClip(name, searchInWholeSequence); };
  // Listeners are asked only if no own stream matches. They start from 0, and any positive count
  // means yes.
  return std::ranges::any_of(elements, plays_it) || Count(OnSoundPlayingRequest, name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
  return std::ranges::any_of(elements, &AudioStream::IsPlaying) || Count(OnSoundPlayingRequest, {}, 0) > 0;
}

// With several matches the stream bound earliest wins.
PlayingSound AudioStreamContainer::GetPlaying(std::string_view name) const {
  for (const auto& stream : elements) {
    if (stream->IsPlayingClip(name, true)) return PlayingSound(*stream);
  }
  return PlayingSound::Empty;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
  std::vector<PlayingSound> sounds;
  for (const auto& stream : elements) {
    if (stream->IsPlaying()) sounds.emplace_back(*stream);
  }
  return sounds;
}

AudioStream& AudioStreamContainer::GetEmpty() {
  for (const auto& stream : elements) {
    // A caller's own speaker is passed over even when idle, for it is not the group's to reuse.
    if (IsPooled(*stream) && !stream->IsPlaying()) return *stream;
  }
  QorDebugExtensions::Log(QorDebug::Audio, "Creating new stream on group " + stream_type_name);
  // The check comes before the new stream is added, so the first report appears with 16 bound,
  // when the 17th is made.
  if (elements.size() > kManyStreams && Utils::isEditor()) ReportTooManyStreams();
  return BindStream(src_parent->Add<engine::Speaker>());
}

void AudioStreamContainer::ReportTooManyStreams() const {
  std::string report = fmt::format(
      "Too many [{}] sound streams are created for {} group.\nIt is recommended to take measures to reduce their "
      "number.\nList active streams now:\n",
      elements.size(), stream_type_name);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const AudioStream& stream = *elements[i];
    if (IsPooled(stream) && stream.IsPlaying()) report += fmt::format("{}. {}\n", i, stream.GetClipName());
  }
  QorDebugExtensions::Error(QorDebug::Audio, report);
}

// The stream lives on the heap, so the returned reference stays valid when `elements` grows, until
// it is unbound.
AudioStream& AudioStreamContainer::BindStream(engine::Ref<engine::Speaker> source) {
  return *elements.emplace_back(std::make_shared<AudioStream>(source, *this));
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
  std::erase_if(elements, [&](const auto& bound) { return bound.get() == &stream; });
}

bool AudioStreamContainer::IsPooled(const AudioStream& stream) const { return stream.IsAttachedTo(src_parent); }

}  // namespace Qor::Audio
