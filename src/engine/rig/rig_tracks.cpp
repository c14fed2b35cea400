/*
 * Plays clips on a rig's tracks, each a stack of takes with the newest on top, and a queue of
 * those to come. Step moves each track on, starting queued takes at their moment within the frame,
 * and notes what completes, ends or passes an event. The notices are raised only after all tracks
 * have moved. A replaced take stays beneath the new one until that has full weight.
 */
#include <limits>

#include "engine/core/clock.h"
#include "engine/rig/rig.h"

namespace engine {

float Take::ClipTime() const { return Repeats() ? Wrap(time, Length()) : Clamp(time, 0, Length()); }

// A mix of 0 gives 1 at once and never divides.
float Take::Weight() const { return age_ < mix ? Eased(Ease::Smooth, age_ / mix) : 1; }

Ref<Take> Rig::Play(std::string_view clip, bool loop, int track) {
  return Replace(NewTake(ClipOrFault(clip), loop, track));
}

Ref<Take> Rig::Queue(std::string_view clip, bool loop, int track, float delay) {
  const auto take = NewTake(ClipOrFault(clip), loop, track);
  Track& target = TrackAt(track);
  if (delay <= 0 && target.playing.empty() && target.queue.empty()) return Replace(take);
  // The wait of an idle track counts from here, not from when it fell idle.
  if (target.queue.empty()) target.waited = 0;
  take->delay_ = delay;
  target.queue.push_back(take);
  return take.get();
}

Ref<Take> Rig::PlayNothing(int track, float mix) {
  // An empty clip has no name, so Note drops its notices.
  const Ref<Take> take = Replace(NewTake(std::make_shared<RigClip>(), kOnce, track));
  take->mix = mix;
  return take;
}

void Rig::ClearTrack(int track) {
  Track& target = TrackAt(track);
  if (!target.playing.empty()) End(target.playing.back());
  target = {};
  posed_ = false;
}

void Rig::ClearTracks() {
  for (int track = 0; track < std::ssize(tracks_); ++track) ClearTrack(track);
}

Ref<Take> Rig::Current(int track) const {
  if (track < 0 || track >= std::ssize(tracks_) || tracks_[track].playing.empty()) return {};
  return tracks_[track].playing.back().get();
}

std::string_view Rig::CurrentClip(int track) const {
  const Ref<Take> take = Current(track);
  return take ? take->ClipName() : std::string_view{};
}

Rig::Track& Rig::TrackAt(int track) {
  if (track >= std::ssize(tracks_)) tracks_.resize(track + 1);
  return tracks_.at(track);
}

std::shared_ptr<Take> Rig::NewTake(std::shared_ptr<const RigClip> clip, bool loop, int track) const {
  auto take = std::make_shared<Take>();
  take->clip_ = std::move(clip);
  take->track_ = track;
  take->loop = loop;
  take->mix = file_->mix;
  return take;
}

Ref<Take> Rig::Replace(std::shared_ptr<Take> take) {
  Track& track = TrackAt(take->track_);
  track.queue.clear();
  Begin(track, take);
  return take.get();
}

void Rig::Begin(Track& track, std::shared_ptr<Take> take) {
  if (!track.playing.empty()) {
    End(track.playing.back());
    // A take replaced before it ever moved has not been seen, so nothing needs to fade from it.
    // Its end is still noted.
    const bool never_seen = track.playing.back()->age_ == 0;
    if (never_seen) track.playing.pop_back();
  }
  track.playing.push_back(std::move(take));
  posed_ = false;
}

void Rig::End(const std::shared_ptr<Take>& take) {
  if (!std::exchange(take->ended_, true)) Note({Notice::Kind::End, take});
}

void Rig::Note(Notice notice) {
  if (!notice.take->ClipName().empty()) notices_.push_back(std::move(notice));
}

void Rig::OnEnable() {
  constexpr std::size_t kNoticesInABusyFrame = 8;
  notices_.reserve(kNoticesInABusyFrame);
  if (raising_.empty()) raising_.reserve(kNoticesInABusyFrame);  // a listener may be what enables it
  Stepper<Rig, Phase::Rigs>::Join(*this);
}

void Rig::Step() {
  const float seconds = (real_time ? clock::RealDelta() : clock::Delta()) * std::max(speed, 0.f);
  for (Track& track : tracks_) Advance(track, seconds);
  posed_ = false;
  RaiseNotices();
}

void Rig::Advance(Track& track, float seconds) {
  while (true) {
    // With 0.1 seconds to go and the next take due in 0.04, all move by 0.04, the next begins, and
    // the loop runs again with 0.06. An empty queue gives infinity, which ends the loop.
    const float until_next = TimeUntilNext(track);
    const float step = Clamp(until_next, 0, seconds);
    for (const auto& take : track.playing) {
      take->age_ += step;
      take == track.playing.back() ? Run(take, step) : void(take->time += step);
    }
    track.waited += step;
    seconds -= step;
    if (until_next > step + kTimeSlack) break;
    Begin(track, track.queue.front());
    track.queue.erase(track.queue.begin());
  }

  if (track.playing.empty()) return;
  // A completed take ends but stays on the track, so its last pose holds.
  if (const auto& current = track.playing.back(); current->completed_ && track.queue.empty()) End(current);
  // What lies below the newest take of full weight is covered by it: of the weights 1, 1 and 0.4,
  // the first goes.
  auto oldest_seen = track.playing.end() - 1;
  while (oldest_seen != track.playing.begin() && (*oldest_seen)->Weight() < 1) --oldest_seen;
  track.playing.erase(track.playing.begin(), oldest_seen);
}

float Rig::TimeUntilNext(const Track& track) {
  if (track.queue.empty()) return std::numeric_limits<float>::infinity();
  const float delay = track.queue.front()->delay_;
  if (track.playing.empty()) return delay - track.waited;
  const Take& current = *track.playing.back();
  // A delay counts by the age of the current take. Without one, the next waits for the end of the
  // current pass.
  return delay > 0 ? delay - current.age_ : current.Length() - current.ClipTime();
}

void Rig::Run(const std::shared_ptr<Take>& take, float seconds) {
  const float length = take->Length();
  take->time = take->ClipTime();
  // Held at its end, a take does not complete again unless its time has been set back.
  if (take->completed_ && take->time == length) return;
  take->completed_ = false;

  do {
    const float from = take->time;
    const bool pass_ends = from + seconds + kTimeSlack >= length;
    take->time = pass_ends ? length : from + seconds;
    for (const RigClip::Event& event : take->clip_->Events()) {
      // An event right at the end of a step is left to the next one, so it is not told twice. At
      // the end of a pass it is included, as the next pass starts from 0.
      if (event.time >= from && (pass_ends || event.time < take->time)) Note({Notice::Kind::Named, take, &event.name});
    }
    if (!pass_ends) return;

    Note({Notice::Kind::Complete, take});
    take->completed_ = !take->Repeats();
    if (take->completed_) return;
    // From 0.9 in a clip of 1 second, a step of 0.3 completes the pass and leaves 0.2 for the
    // next.
    seconds -= length - from;
    take->time = 0;
  } while (seconds > kTimeSlack);
}

/// What the listeners cause is raised in the next step, so they cannot keep this one going for ever.
void Rig::RaiseNotices() {
  // Swapping keeps the memory of both lists, and what listeners add goes into the other one.
  raising_.swap(notices_);
  for (const Notice& notice : raising_) {
    switch (notice.kind) {
      case Notice::Kind::Complete:
        on_complete.RaiseGuarded("the completion of a clip", *notice.take);
        break;
      case Notice::Kind::End:
        on_end.RaiseGuarded("the end of a clip", *notice.take);
        break;
      case Notice::Kind::Named:
        on_event.RaiseGuarded("an event of a clip", *notice.take, *notice.name);
        break;
    }
  }
  raising_.clear();
}

}  // namespace engine
