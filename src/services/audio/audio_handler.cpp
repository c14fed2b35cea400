/*
 * Collects the settings for a sound and turns them into one on Start. Until then the setters store
 * their values; while the sound plays, some pass the change on through playingSound and others are
 * refused by MayChange. InternalStart first tries the ways out that need no stream, in order: no
 * clips, a scene load that holds sounds back, a duplicate to join. Past those it gets a stream
 * from the group and hands itself to AudioStream::Play.
 */
#include "services/audio/audio_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/qor_debug.h"
#include "framework/core/utils.h"
#include "services/audio/audio_controller_base.h"
#include "services/audio/audio_stream.h"

namespace Qor::Audio {
namespace {

/// Seconds of game time until a sound that a scene load holds back reports its stop.
constexpr float kHeldBackStopDelay = 1;

}  // namespace

/// Complains when the last copy of a handler goes without having been started.
struct AudioHandler::ForgottenStart {
  // The copies of a handler share one of these, so temporaries dropped along a call chain stay
  // silent, and a start through one copy settles it for all.
  ~ForgottenStart() {
    if (!forgotten) return;
    QorDebugExtensions::Error(QorDebug::Audio, "Sound won't be played because you did not call Start()\n" + clip_name);
  }

  std::string clip_name;
  bool forgotten = true;
};

AudioHandler::AudioHandler(std::vector<engine::Clip> clips) : audio_clips(std::move(clips)) {
  if (audio_clips.empty() || !Utils::isEditor()) return;
  start_call_stack = std::make_shared<ForgottenStart>();
  start_call_stack->clip_name = audio_clips.front().Name();
}

AudioHandler& AudioHandler::Volume(float value) {
  volume = value < 0 ? 1 : value;
  if (isSoundStarted()) playingSound.Volume(volume);
  return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
  pitch = value;
  if (isSoundStarted()) playingSound.Pitch(pitch);
  return *this;
}

AudioHandler& AudioHandler::Loop(bool endless) { return Loops(endless ? -1 : 0); }

AudioHandler& AudioHandler::Loops(int repetitions) {
  repeats = repetitions;
  // Derived here so that the two agree: Loop(true) gives repeats -1 and loop true, Loops(3) gives
  // repeats 3 and loop false. Both 0 and 1 mean one pass.
  loop = repetitions < 0;
  if (isSoundStarted()) playingSound.Loops(repeats);
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::string group) {
  mixer_group = std::move(group);
  if (isSoundStarted()) playingSound.MixerGroup(mixer_group);
  return *this;
}

AudioHandler& AudioHandler::OnComplete(engine::Callback<> callback) {
  // A callback passed on to the running sound is not stored, so a later start of this handler does
  // not bring it along.
  if (isSoundStarted()) {
    playingSound.OnComplete(std::move(callback));
  } else if (callback) {
    complete_action.push_back(std::move(callback));
  }
  return *this;
}

AudioHandler& AudioHandler::OnStop(engine::Callback<> callback) {
  if (isSoundStarted()) {
    playingSound.OnStop(std::move(callback));
  } else if (callback) {
    stop_action.push_back(std::move(callback));
  }
  return *this;
}

bool AudioHandler::MayChange(std::string_view option) const {
  if (!isSoundStarted()) return true;
  QorDebugExtensions::Error(QorDebug::Audio, fmt::format("Can't be changed {} after start", option));
  return false;
}

AudioHandler& AudioHandler::Group(int index) {
  if (MayChange("Group")) stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (MayChange("Ignore Pause")) ignore_pause = ignore;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> seconds) {
  if (MayChange("Intervals")) intervals = std::move(seconds);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& seconds) {
  if (seconds.empty() || !MayChange("Intervals")) return *this;
  if (intervals.empty()) return Intervals(seconds);
  // Places beyond the shorter list are ignored: adding 1, 1, 1 to 0, 0.5 gives 1, 1.5.
  for (std::size_t i = 0; i < std::min(intervals.size(), seconds.size()); ++i) intervals[i] += seconds[i];
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
  if (MayChange("AllowDuplicate")) duplicates_allowed = allow;
  return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
  if (MayChange("StartTime")) start_time = seconds;
  return *this;
}

AudioHandler& AudioHandler::DisableWarning() {
  if (start_call_stack) start_call_stack->forgotten = false;
  return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
  managed_call_stop = false;
  return *this;
}

PlayingSound AudioHandler::Start(engine::Ref<engine::Speaker> source) {
  DisableWarning();
  return playingSound = InternalStart(source);
}

PlayingSound AudioHandler::InternalStart(engine::Ref<engine::Speaker> source) {
  if (audio_clips.empty()) {
    for (const auto& callback : complete_action) PlayingSound::Empty.OnComplete(callback);
    for (const auto& callback : stop_action) PlayingSound::Empty.OnStop(callback);
    return PlayingSound::Empty;
  }
  if (!AudioControllerBase::IsValidPlay()) {
    for (const auto& callback : stop_action) {
      if (callback) DelayedCallHandler::Invoke(callback, kHeldBackStopDelay);
    }
    return PlayingSound::Empty;
  }

  AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id);
  // Joining is tried first, so that it neither prepares the group for a new sound nor takes a
  // stream.
  if (const PlayingSound running = JoinDuplicate(group)) return running;

  group.OnPrepareNewSound();
  AudioStream& stream = source ? group.BindStream(source) : group.GetEmpty();
  // A lone clip goes straight to the speaker, even with repeats -1, where the speaker itself
  // loops. One clip played 3 times, or with an interval, needs a sequence.
  const PlayingSound sound = stream.Play(*this, audio_clips.size() == 1 && repeats <= 1 && intervals.empty());
  // The stream has its copies by now. The stop callbacks are kept, so a restart hands them over
  // again.
  complete_action.clear();
  return sound;
}

PlayingSound AudioHandler::JoinDuplicate(AudioStreamContainer& group) const {
  const PlayingSound running = duplicates_allowed ? PlayingSound::Empty : group.GetPlaying(audio_clips.front().Name());
  if (!running) return running;
  for (const auto& callback : complete_action) running.OnComplete(callback);
  for (const auto& callback : stop_action) running.OnStop(callback);
  running.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
  // A sequence can count its passes. A single play knows just endless or not, and
  // AudioStream::SetLoops logs an error for a count above 1.
  return running.IsSequence() ? running.Loops(repeats) : running.Loop(loop);
}

PlayingSound AudioHandler::StartPhrase(engine::Callback<bool> animation_action) {
  if (!isSoundStarted()) LikeVoice();
  if (AudioControllerBase::GetGroup(stream_group_id).IsMuted()) return PlayingSound::Empty;
  if (animation_action) {
    animation_action(true);
    // Has to be registered before Playing, which hands the stored callbacks to the stream when it
    // starts the sound.
    OnComplete({engine::WholeRun(), [animation_action] { animation_action(false); }});
  }
  return Playing();
}

float AudioHandler::CalculateFullLength() const {
  float total = PlayingSound::kNoLength;
  for (std::size_t i = 0; i < std::min(intervals.size(), audio_clips.size() + 1); ++i) total += intervals[i];
  for (const engine::Clip& clip : audio_clips) {
    // A frame is added for the wait after each clip's start. At pitch 2 a clip of 3 seconds counts
    // 1.5, and the absolute value keeps a negative pitch from shortening the sum.
    if (clip) total += engine::clock::Delta() + clip.Length() / std::abs(pitch);
  }
  return total;
}

}  // namespace Qor::Audio
