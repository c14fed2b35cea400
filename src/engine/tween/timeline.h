#pragma once

#include <array>

#include "engine/tween/tween.h"

namespace engine::tween {

/// The state behind a `Tween`. Internal to this module.
class Timeline final : public Tracked {
 public:
  Timeline(Owner target, float seconds, std::unique_ptr<Motion> motion);

  const Owner& Target() const { return target_; }
  bool IsOver() const;
  /// A member stays for as long as its sequence, which may have to ask it why it is over.
  bool IsDisposable() const { return IsMember() ? !sequence_ : IsOver(); }
  bool IsMember() const { return !sequence_.Life().IsEmpty(); }
  bool IsPaused() const { return paused_; }
  /// Takes no time at all.
  bool IsInstant() const;

  /// By this frame's time.
  void Step();
  void Pause();
  void Restart();
  void Complete();
  void Kill() { killed_ = true; }

 private:
  friend class engine::Tween;
  friend class engine::Sequence;

  using Moment = Tween::Moment;

  struct Member {
    Timeline* timeline;  // outlives its sequence
    bool joined;
    double start = 0;  // after its delay
  };

  bool IsEndless() const;
  void Measure();
  double LayOutMembers();
  double TotalLength() const;
  void RunTo(double time);
  void BackTo(double time);
  bool FinishPass();
  void ShowInPass(double time);
  void Show(double position);
  void ShowMembers(double position);
  void Raise(Moment moment) const;
  /// A callback has killed, paused or restarted it since that many restarts.
  bool WasInterrupted(int restarts) const { return IsOver() || paused_ || restarts_ != restarts; }

  Owner target_;
  Ref<Timeline> sequence_;
  std::unique_ptr<Motion> motion_;
  std::vector<Member> members_;
  std::array<Callback<>, 5> callbacks_;  // by `Moment`
  Callback<int> on_waypoint_;

  float seconds_;
  float delay_ = 0;
  int passes_ = 1;
  LoopKind loop_kind_ = LoopKind::Restart;
  Ease ease_ = kDefaultEase;
  bool by_speed_ = false;
  bool real_time_ = false;

  double elapsed_ = 0;   // with the delay
  double length_ = 0;    // of one pass
  double position_ = 0;  // within the pass, as last shown
  int passes_done_ = 0;
  int waypoint_ = 0;
  int restarts_ = 0;
  bool begun_ = false;  // has read its start value
  bool started_ = false;
  bool finished_ = false;
  bool paused_ = false;
  bool killed_ = false;
};

}  // namespace engine::tween
