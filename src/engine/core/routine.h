#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string_view>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

// What a routine can `co_await`. Each of the first five takes at least until its next turn in the frame.
struct NextFrame {};
struct EndOfFrame {};
struct PhysicsStep {};
struct Seconds {
  float length;
};
struct RealSeconds {
  float length;
};

/// Asked at once and then every frame: `co_await Until([&] { return landed; })`.
class Until {
 public:
  template <std::predicate Condition>
  explicit Until(Condition condition) : condition_(condition) {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "GCC 12 destroys a lambda's captures twice inside co_await; capture by reference");
  }
  bool IsDone() const { return condition_(); }

 private:
  std::function<bool()> condition_;
};

/// Anything else with `IsDone()`, or a pointer to such a thing, is awaited like `Until`.
template <class T>
concept Pollable = requires(T& thing) {
  thing.IsDone();
}
|| requires(T& thing) { thing->IsDone(); };

class Routine;
class Wait;

/// A function that goes on over many frames, and the handle to it. Copies are handles to the same routine.
///
/// It does nothing until it is started, awaited or stepped. Awaiting one that nobody has started runs it as a part of
/// the waiting routine; awaiting a started one waits for its end; awaiting an empty one waits a frame.
/// Take parameters by value, and never write one as a lambda with captures: both would dangle after the first wait.
class Routine {
 public:
  struct State;
  class promise_type;

  Routine() = default;
  Routine(std::nullptr_t) {}

  /// False only for an empty handle.
  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const Routine&) const = default;

  /// Started, and neither ended, stopped nor dropped with its owner.
  bool IsRunning() const;
  /// Harmless at any time. A routine that stops itself still runs on to its next wait.
  void Stop() const;

  /// By hand: runs to the next wait, which is left to the caller to honour. False at the end. Exceptions come through.
  bool Step() const;
  /// What the last step waits for.
  const Wait& Current() const;

 private:
  friend class Scheduler;

  explicit Routine(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

/// Any one of the things above, as a value. It can be awaited again, and then starts afresh.
class Wait {
 public:
  using Condition = std::function<bool()>;
  using Kind = std::variant<NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition, Routine>;

  Wait() = default;
  Wait(NextFrame wait) : kind_(wait) {}
  Wait(EndOfFrame wait) : kind_(wait) {}
  Wait(PhysicsStep wait) : kind_(wait) {}
  Wait(Seconds wait) : kind_(wait) {}
  Wait(RealSeconds wait) : kind_(wait) {}
  Wait(Routine routine) : kind_(std::move(routine)) {}

  template <Pollable T>
  Wait(T thing)
      : kind_(Condition([thing = std::move(thing)]() mutable {
          if constexpr (requires { thing.IsDone(); }) {
            return thing.IsDone();
          } else {
            return !thing || thing->IsDone();
          }
        })) {}

  /// Null when it is of another kind.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&kind_);
  }

 private:
  Kind kind_;
};

class Routine::promise_type {
 public:
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  template <class T>
  requires std::constructible_from<Wait, const T&> std::suspend_always await_transform(const T& wait) {
    wait_ = Wait(wait);
    return {};
  }

 private:
  friend class Routine;

  Wait wait_;
  std::exception_ptr failure_;
};

/// Runs the first step now, and the rest as their waits end, for as long as `owner` lives. An exception is logged as a
/// fault and ends the routine. Components use their own `Start`.
Routine StartRoutine(Owner owner, Routine routine, std::string_view name = {});

/// All of that owner's, or only those started under `name`.
void StopRoutines(Owner owner, std::string_view name = {});

}  // namespace engine
