/*
 * Plays one tween, or a sequence of them, from the time that Step gathers. RunTo turns time into
 * passes, ShowInPass turns a pass into a position, and Show hands that to the motion or, for a
 * sequence, to the members' own RunTo or BackTo. Callbacks may kill, pause or restart a timeline
 * in the middle of this, so RunTo and FinishPass check for that before they go on.
 */
#include "engine/tween/timeline.h"

#include <limits>
#include <ranges>

#include "engine/core/clock.h"

namespace engine::tween {
namespace {

constexpr double kEndless = std::numeric_limits<float>::max();

}  // namespace

Timeline::Timeline(Owner target, float seconds, std::unique_ptr<Motion> motion)
    : target_(target), motion_(std::move(motion)), seconds_(seconds > 0 ? seconds : 0) {}

bool Timeline::IsOver() const {
  if (killed_ || !target_.IsAlive()) return true;
  // A member that has finished is not over yet, since its sequence may rewind and play it again.
  return IsMember() ? !sequence_ || sequence_->IsOver() : finished_;
}

bool Timeline::IsInstant() const { return motion_ && seconds_ == 0 && delay_ == 0 && passes_ > 0; }

void Timeline::Step() {
  elapsed_ += real_time_ ? clock::RealDelta() : clock::Delta();
  if (elapsed_ + kTimeSlack >= delay_) RunTo(elapsed_ - delay_);
}

void Timeline::Pause() {
  if (std::exchange(paused_, true)) return;
  Raise(Moment::Pause);
  for (const Member& member : members_) {
    if (member.timeline->started_ && !member.timeline->finished_) member.timeline->Raise(Moment::Pause);
  }
}

void Timeline::Restart() {
  ++restarts_;
  elapsed_ = 0;
  // Cleared before BackTo, because members take IsOver from their sequence: a finished one would
  // leave them all where they ended.
  paused_ = finished_ = false;
  BackTo(0);
}

void Timeline::Complete() {
  if (IsEndless() || IsMember()) return Kill();
  if (passes_done_ >= passes_) return;  // asked by a callback of its last moment
  // A pause left on would stop RunTo early, as FinishPass answers !paused_ between passes.
  paused_ = false;
  RunTo(kEndless);
}

bool Timeline::IsEndless() const {
  return passes_ == Tween::kForever ||
         std::ranges::any_of(members_, [](const Member& member) { return member.timeline->IsEndless(); });
}

void Timeline::Measure() {
  const float distance = motion_ ? motion_->Begin() : 0;
  if (!members_.empty()) {
    length_ = LayOutMembers();
  } else {
    // By speed, seconds_ holds units a second: a distance of 10 at 4 takes 2.5 seconds.
    length_ = by_speed_ && motion_ && seconds_ > 0 ? distance / seconds_ : seconds_;
  }
}

double Timeline::LayOutMembers() {
  double group_start = 0;
  double end = 0;
  for (Member& member : members_) {
    Timeline* timeline = member.timeline;
    if (timeline->IsOver()) continue;
    timeline->Measure();
    // A joined member keeps its group's start. With A of 2 seconds, B of 3 joined to it with a
    // delay of 0.5, and then C, they start at 0, 0.5 and 3.5.
    if (!member.joined) group_start = end;
    member.start = group_start + timeline->delay_;
    end = std::max(end, member.start + timeline->TotalLength());
  }
  return end;
}

double Timeline::TotalLength() const { return passes_ == Tween::kForever ? kEndless : length_ * passes_; }

void Timeline::RunTo(double time) {
  const int restarts = restarts_;
  if (!std::exchange(started_, true)) {
    Raise(Moment::Start);
    if (WasInterrupted(restarts)) return;
  }
  if (!std::exchange(begun_, true)) {
    if (!IsMember()) {
      Measure();
    } else if (motion_) {
      // Measure read a start value when the sequence began, but earlier members may have changed
      // it since.
      motion_->Begin();  // its sequence has timed it already
    }
  }

  // One long step can end several passes: with a length of 1 and a time of 2.5, two passes finish
  // and the third is shown at 0.5.
  while (time + kTimeSlack >= length_ * (passes_done_ + 1)) {
    if (!FinishPass()) return;
    // Without a length the next pass is already due, so an endless tween does one pass a step;
    // otherwise it would never leave this loop.
    if (length_ == 0 && passes_ == Tween::kForever) return;
  }
  ShowInPass(time - length_ * passes_done_);
  if (!IsOver()) Raise(Moment::Update);
}

/// False when it is not to go on.
bool Timeline::FinishPass() {
  const int restarts = restarts_;
  const auto abandoned = [&] { return IsOver() || restarts_ != restarts; };

  ShowInPass(length_);
  if (abandoned()) return false;
  const bool last = ++passes_done_ >= passes_ && passes_ != Tween::kForever;
  if (last) {
    Raise(Moment::Update);
  } else if (loop_kind_ == LoopKind::Restart) {
    Show(-1);
  }
  if (!abandoned()) Raise(Moment::Pass);
  if (abandoned()) return false;
  if (!last) return !paused_;

  // Set before the callback, so that a Restart made from it can clear the flag.
  finished_ = true;
  Raise(Moment::Complete);
  return false;
}

/// Going back calls nothing, and makes what lies ahead happen again.
void Timeline::BackTo(double time) {
  if (time <= 0) {
    if (begun_ && started_) Show(-1);
    passes_done_ = 0;
    started_ = finished_ = false;
  } else if (started_ && time < TotalLength()) {
    passes_done_ = length_ > 0 ? static_cast<int>(time / length_) : 0;
    finished_ = false;
    ShowInPass(time - length_ * passes_done_);
  }
}

void Timeline::ShowInPass(double time) {
  const bool backwards = loop_kind_ == LoopKind::Yoyo && passes_done_ % 2 == 1;
  time = std::max(time, 0.0);
  if (backwards) {
    // The way back ends at -1 and not at 0, since Show(0) means the end when there is no length.
    Show(time < length_ ? length_ - time : -1);
  } else {
    Show(time);
  }
}

/// A position below 0 is the start, which differs from the end even where there is no length.
void Timeline::Show(double position) {
  if (!members_.empty()) return ShowMembers(position);
  if (!motion_) return;
  const double progress = position < 0 ? 0 : length_ > 0 ? position / length_ : 1;
  motion_->Show(Eased(ease_, static_cast<float>(progress)));

  const int reached = on_waypoint_ ? motion_->Waypoint() : 0;
  while (waypoint_ < reached && !IsOver()) on_waypoint_(++waypoint_);
  waypoint_ = reached;
}

void Timeline::ShowMembers(double position) {
  if (position < std::exchange(position_, position) || position < 0) {
    // Last to first, so that where several members wrote one value, the start value of the
    // earliest is what remains.
    for (const Member& member : members_ | std::views::reverse) {
      if (!member.timeline->IsOver()) member.timeline->BackTo(position - member.start);
    }
    return;
  }
  const int restarts = restarts_;
  for (Member& member : members_) {
    Timeline* timeline = member.timeline;
    if (timeline->killed_ || timeline->finished_ || position + kTimeSlack < member.start) continue;
    if (!timeline->target_.IsAlive()) return Kill();
    timeline->RunTo(position - member.start);
    if (IsOver() || restarts_ != restarts) return;
  }
}

void Timeline::Raise(Moment moment) const { callbacks_[static_cast<std::size_t>(moment)](); }

}  // namespace engine::tween
