/*
 * Keeps the timelines and steps them in the Tweens phase; Tween and Sequence are handles that
 * reach into them. Start puts a timeline in the store, and the functions that kill, pause or count
 * walk the same store. Settings go through Live and do nothing once the tween is over. Kill only
 * sets a flag, and the memory is freed at the end of a step.
 */
#include "engine/tween/tween.h"

#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace tween {
namespace {

/// All timelines, oldest first. They are freed only after a step, so callbacks may do anything to any of them.
class Timelines final : public Tracked {
 public:
  Timelines() { OnPhase(Phase::Tweens) += {this, &Timelines::Step}; }

  Timeline& Add(std::unique_ptr<Timeline> timeline) { return *all_.emplace_back(std::move(timeline)); }

  /// The live ones that are not part of a sequence, less those that `visit` itself starts.
  template <class Visit>
  void ForEach(Visit visit, std::size_t first = 0) {
    // Goes by index up to a count taken beforehand, because visit may add timelines and so move
    // the vector's storage. The timelines themselves stay put behind their unique_ptrs.
    for (std::size_t i = first, count = all_.size(); i < count; ++i) {
      if (!all_[i]->IsMember() && !all_[i]->IsOver()) visit(*all_[i]);
    }
  }

 private:
  void Step() {
    const std::size_t count = all_.size();
    ForEach(Advance);
    // Timelines started by callbacks during the line above wait for the next step, except instant
    // ones, which run now. What those start in turn waits, as ForEach takes its count first.
    ForEach([](Timeline& newcomer) { newcomer.IsInstant() ? Advance(newcomer) : void(); }, count);
    // A member goes only after its sequence, which holds bare pointers to its members.
    std::erase_if(all_, [](const auto& timeline) { return timeline->IsDisposable(); });
  }

  static void Advance(Timeline& timeline) {
    if (!timeline.IsPaused() && !Guard("a tween", timeline.Target(), [&] { timeline.Step(); })) timeline.Kill();
  }

  std::vector<std::unique_ptr<Timeline>> all_;
};

PerRun<Timelines> timelines;

/// A plain function has no owner to die with.
Owner TargetFor(const Owner& owner) { return owner.IsEmpty() ? WholeRun() : owner; }

}  // namespace

Tween Start(Owner target, float seconds, std::unique_ptr<Motion> motion) {
  return Tween(&timelines->Add(std::make_unique<Timeline>(target, seconds, std::move(motion))));
}

Tween Value(float from, float to, float seconds, Callback<float> show) {
  // The callback is copied and not moved, as the same call also asks it for its owner and the
  // order of arguments is not fixed.
  return To(
      TargetFor(show.GetOwner()), [from] { return from; }, show, to, seconds);
}

Tween AfterGameTime(float seconds, Callback<> callback) {
  // Without a motion IsInstant is false, so a wait of 0 seconds asked for during a step ends in
  // the next one.
  return Start(TargetFor(callback.GetOwner()), seconds).OnPass(callback);
}

Tween AfterRealTime(float seconds, Callback<> callback) {
  return AfterGameTime(seconds, std::move(callback)).InRealTime();
}

void KillAll() {
  timelines->ForEach([](Timeline& timeline) { timeline.Kill(); });
}

void KillAllOf(Owner target) {
  timelines->ForEach([&](Timeline& timeline) {
    // A sequence goes by its own target here, not by those of its members.
    if (timeline.Target() == target) timeline.Kill();
  });
}

void PauseAll() {
  timelines->ForEach([](Timeline& timeline) { timeline.Pause(); });
}

std::vector<Tween> Paused() {
  std::vector<Tween> paused;
  timelines->ForEach([&](Timeline& timeline) {
    if (timeline.IsPaused()) paused.emplace_back(&timeline);
  });
  return paused;
}

int ActiveCount() {
  int count = 0;
  // A sequence counts once, whatever it holds, and paused tweens count too.
  timelines->ForEach([&](Timeline&) { ++count; });
  return count;
}

}  // namespace tween

tween::Timeline* Tween::Live() const { return timeline_ && !timeline_->IsOver() ? timeline_.Get() : nullptr; }

Tween Tween::Ease(engine::Ease ease) const {
  if (auto* live = Live()) live->ease_ = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (auto* live = Live()) live->delay_ = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::Loops(int passes, LoopKind kind) const {
  if (auto* live = Live()) {
    live->passes_ = passes < 0 ? kForever : std::max(passes, 1);
    live->loop_kind_ = kind;
  }
  return *this;
}

Tween Tween::BySpeed(bool on) const {
  if (auto* live = Live()) live->by_speed_ = on;
  return *this;
}

Tween Tween::InRealTime(bool on) const {
  if (auto* live = Live()) live->real_time_ = on;
  return *this;
}

Tween Tween::On(Moment moment, Callback<> callback) const {
  if (auto* live = Live()) live->callbacks_[static_cast<std::size_t>(moment)] = std::move(callback);
  return *this;
}

Tween Tween::OnWaypoint(Callback<int> callback) const {
  if (auto* live = Live()) live->on_waypoint_ = std::move(callback);
  return *this;
}

void Tween::Pause() const {
  // A member follows its sequence's clock, so it cannot be paused by itself.
  if (auto* live = Live(); live && !live->IsMember()) live->Pause();
}

void Tween::Play() const {
  if (auto* live = Live()) live->paused_ = false;
}

void Tween::Restart() const {
  // Live would be null for a finished tween, which can still restart until a step frees it.
  auto* timeline = timeline_.Get();
  if (timeline && !timeline->killed_ && !timeline->IsMember() && timeline->target_.IsAlive()) timeline->Restart();
}

void Tween::Kill() const {
  if (timeline_) timeline_->Kill();
}

void Tween::Complete() const {
  if (auto* live = Live()) live->Complete();
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const { return IsActive() && !timeline_->IsPaused(); }

// Its own seconds are 0, as Measure takes the length from the members; an empty sequence ends at
// its first step.
Sequence::Sequence(Owner owner) : Tween(tween::Start(owner, 0)) {}

Sequence Sequence::ThenWait(float seconds) const { return Then(Pausing(seconds)); }

Tween Sequence::Pausing(float seconds) const { return Live() ? tween::Start(Live()->Target(), seconds) : Tween{}; }

Sequence Sequence::Add(const Tween& member, bool joined) const {
  auto* sequence = Live();
  auto* timeline = member.Live();
  if (!sequence || !timeline) return *this;
  // Joining late is refused because the members are laid out once, when the sequence first runs. A
  // sequence inside itself would make IsOver call itself without end.
  if (sequence->started_ || timeline->started_ || timeline->IsMember() || timeline == sequence) {
    throw std::logic_error("a tween joins one sequence, before either of them has started");
  }
  // From here on ForEach passes the member by, and its sequence runs it through ShowMembers.
  timeline->sequence_ = sequence;
  sequence->members_.push_back({timeline, joined});
  return *this;
}

}  // namespace engine
