#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

namespace tween {
class Timeline;
}

/// What a tween does after each pass: jumps back to its start, or runs backwards.
ENGINE_ENUM(LoopKind, int, Restart, Yoyo);

/// The handle to a change that goes on over many frames; copies are handles to the same one. Every call is harmless on
/// one that is empty, finished or killed, and it never comes to mean another tween.
///
/// A tween starts by itself at the next tween step and reads its start value then, after any delay. It runs on inactive
/// objects and across scene loads, and is dropped without completing when its target dies. Of several that write one
/// value, the one made last wins.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  Tween(std::nullptr_t) {}
  explicit Tween(Ref<tween::Timeline> timeline) : timeline_(timeline) {}

  // Settings, to be chained before it starts.

  Tween Ease(engine::Ease ease) const;
  Tween Linear() const { return Ease(Ease::Linear); }
  /// Before the first pass only.
  Tween Delay(float seconds) const;
  /// The number of passes in all; there and back is two. 0 counts as 1.
  Tween Loops(int passes, LoopKind kind = LoopKind::Restart) const;
  /// What was given as its seconds is a speed, in the value's own units a second.
  Tween BySpeed(bool on = true) const;
  /// Ignores the time scale.
  Tween InRealTime(bool on = true) const;

  // Each replaces the callback given before, and takes one whole or its two halves: `OnComplete(this, &Fan::Stop)`.

  /// After the delay.
  Tween OnStart(auto... callback) const { return On(Moment::Start, {std::move(callback)...}); }
  /// After every write.
  Tween OnUpdate(auto... callback) const { return On(Moment::Update, {std::move(callback)...}); }
  /// After every pass, the last too. A tween that is about to restart has already written its start value again.
  Tween OnPass(auto... callback) const { return On(Moment::Pass, {std::move(callback)...}); }
  Tween OnPause(auto... callback) const { return On(Moment::Pause, {std::move(callback)...}); }
  Tween OnComplete(auto... callback) const { return On(Moment::Complete, {std::move(callback)...}); }
  /// With the number of the path's point that has been reached; the starting place is 0.
  Tween OnWaypoint(Callback<int> callback) const;

  void Pause() const;
  void Play() const;
  /// From the start value it first read, and with its delay. In its `OnComplete` this keeps it alive.
  void Restart() const;
  /// Leaves the value where it is and calls nothing.
  void Kill() const;
  /// Jumps to the end and makes the calls on the way. An endless one is just killed.
  void Complete() const;

  /// Neither finished, killed nor dropped; it may be paused.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  /// Active and not paused; it may be in its delay.
  bool IsPlaying() const;
  /// Lets a routine `co_await` it.
  bool IsDone() const { return !IsActive(); }

  bool operator==(const Tween& other) const { return timeline_.Life() == other.timeline_.Life(); }

 protected:
  /// Null once it is over.
  tween::Timeline* Live() const;

 private:
  friend class Sequence;
  friend class tween::Timeline;

  enum class Moment { Start, Update, Pass, Pause, Complete };

  Tween On(Moment moment, Callback<> callback) const;

  Ref<tween::Timeline> timeline_;
};

/// Tweens played one after another or side by side, as one. Its members follow its clock and keep their own eases,
/// delays, loops and callbacks. One that goes by speed is timed from where things stand when the sequence starts.
/// It is dropped when its owner dies, or the target of a member whose turn it is.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Owner owner);

  /// After all that it holds so far.
  Sequence Then(const Tween& next) const { return Add(next, false); }
  /// Together with the member added last.
  Sequence With(const Tween& other) const { return Add(other, true); }
  Sequence ThenWait(float seconds) const;
  Sequence ThenCall(auto... callback) const { return Then(Pausing(0).OnComplete(std::move(callback)...)); }

 private:
  Sequence Add(const Tween& member, bool joined) const;
  Tween Pausing(float seconds) const;
};

namespace tween {

/// What a tween changes. It is called only while the tween's target lives.
class Motion {
 public:
  virtual ~Motion() = default;

  /// Reads the start value, and answers how far it is to the end.
  virtual float Begin() = 0;
  /// 0 is the start and 1 the end; an ease may go beyond both.
  virtual void Show(float progress) = 0;
  /// The last of a path's points that it has reached.
  virtual int Waypoint() const { return 0; }
};

/// Without a motion it only lets time pass. Seconds of 0 or less end it at its first step, before anything is drawn.
Tween Start(Owner target, float seconds, std::unique_ptr<Motion> motion = {});

inline float Distance(Color a, Color b) { return glm::distance(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a)); }
template <class T>
float Distance(T a, T b) {
  return glm::distance(a, b);
}

/// Any float, vector or colour, through a getter and a setter. It lands exactly on `to`.
template <std::invocable Get, class T = std::decay_t<std::invoke_result_t<Get>>, std::invocable<T> Set>
Tween To(Owner target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  class Change final : public Motion {
   public:
    Change(Get get, Set set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    float Begin() override { return Distance(from_ = get_(), to_); }
    void Show(float progress) override { set_(Mix(from_, to_, progress)); }

   private:
    Get get_;
    Set set_;
    T from_{};
    T to_;
  };
  return Start(target, seconds, std::make_unique<Change>(std::move(get), std::move(set), to));
}

/// A variable that lives as long as `owner`: `tween::To(this, m_Speed, 0, 2)`.
template <class T>
Tween To(Owner owner, T& variable, std::type_identity_t<T> to, float seconds) {
  return To(
      owner, [&variable] { return variable; }, [&variable](T value) { variable = value; }, to, seconds);
}

/// A plain number, handed to `show` at every step. Its target is the callback's owner.
Tween Value(float from, float to, float seconds, Callback<float> show);

// Delayed calls that pause and die with the other tweens. With `Loops` the call is made after each pass.
Tween AfterGameTime(float seconds, Callback<> callback);
Tween AfterRealTime(float seconds, Callback<> callback);

// All of these may be called from a tween's callback.
void KillAll();
/// An object and each of its components are different targets.
void KillAllOf(Owner target);
void PauseAll();
std::vector<Tween> Paused();
int ActiveCount();

}  // namespace tween
}  // namespace engine
