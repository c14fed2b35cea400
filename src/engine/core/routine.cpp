/*
 * Runs coroutines over many frames. Stepping a routine resumes its body up to the next `co_await`
 * and moves what it awaits into `current`. The scheduler keeps a task for each started routine,
 * with a stack of the parts it is awaiting. In three phases of the frame it checks the wait of the
 * innermost part and, once that is over, steps on until something has to be waited for again.
 * Tasks that have ended stay in the list until the sweep after `EndOfFrame`, so loops over it can
 * use plain indices.
 */
#include "engine/core/routine.h"

#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/phase.h"
#include "engine/core/run.h"

namespace engine {

struct Routine::State {
  explicit State(std::coroutine_handle<promise_type> body) : body(body) {}
  State(const State&) = delete;
  ~State() { FreeBody(); }

  /// Frees the locals at once, since they may hold the last handle to something that holds this routine.
  void FreeBody() {
    if (body) std::exchange(body, nullptr).destroy();
  }

  /// A part may be using the locals of the routines round it, so it ends first, and keeps them while it steps.
  void Stop() {
    stopped = true;
    if (part) part->Stop();
    // A body can't be destroyed while it runs, nor while a part that is still stepping may use its
    // locals. `stopped` then has to do for the moment: `Step` frees a body that was stepping, and
    // `Sweep` stops the root again once its part is gone.
    if (!stepping && !(part && part->body)) FreeBody();
  }

  std::coroutine_handle<promise_type> body;  // null once ended
  std::shared_ptr<State> part;               // the routine that it last ran as a part of itself
  Wait current;
  Owner owner;  // empty until started
  bool stepping = false;
  bool stopped = false;
};

Routine Routine::promise_type::get_return_object() {
  return Routine(std::make_shared<State>(std::coroutine_handle<promise_type>::from_promise(*this)));
}

bool Routine::IsRunning() const { return state_ && state_->body && !state_->stopped && state_->owner.IsAlive(); }

void Routine::Stop() const {
  if (const auto state = state_) state->Stop();  // its locals may hold this handle
}

bool Routine::Step() const {
  if (!state_ || !state_->body || state_->stepping) return false;
  const auto state = state_;  // the step may overwrite this handle
  state->stepping = true;
  // One that was stopped while its body had to be kept is not resumed, but goes on to be freed
  // below.
  if (!state->stopped) state->body.resume();
  state->stepping = false;

  promise_type& promise = state->body.promise();
  state->current = std::exchange(promise.wait_, {});
  if (!state->body.done() && !state->stopped) return true;

  // Copied out first, since freeing the body destroys the promise that holds it. The state is tidy
  // by the time the caller sees the exception.
  const std::exception_ptr failure = promise.failure_;
  state->current = {};
  state->FreeBody();
  if (failure) std::rethrow_exception(failure);
  return false;
}

const Wait& Routine::Current() const {
  static const Wait kNone;
  return state_ ? state_->current : kNone;
}

class Scheduler final : public Tracked {
 public:
  Scheduler() {
    OnPhase(Phase::PhysicsWaits) += {this, [this] { Resume(Phase::PhysicsWaits); }};
    OnPhase(Phase::Routines) += {this, [this] { Resume(Phase::Routines); }};
    OnPhase(Phase::EndOfFrame) += {this, [this] { Resume(Phase::EndOfFrame); }};
  }

  // Handles elsewhere may outlive the tasks, and would keep the locals alive if the bodies were
  // not stopped here.
  ~Scheduler() override {
    for (const auto& task : tasks_) task->root.Stop();
  }

  void Start(Owner owner, const Routine& routine, std::string_view name) {
    // The owner stays set after the end, so a routine can be started just once, and one that runs
    // as a part can't be started as well.
    if (!routine || !owner.IsAlive() || IsStarted(routine)) return;
    routine.state_->owner = owner;
    // Tasks live on the heap because the first step may start further routines and make the list
    // grow under this reference.
    Task& task = *tasks_.emplace_back(new Task{.root = routine, .name = std::string(name)});
    Continue(task);
  }

  void Stop(Owner owner, std::string_view name) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
      const Task& task = *tasks_[i];
      // Names belong to the started routines; their parts stop with them. An empty owner matches
      // no task, as the id of a live one is above 0.
      if (task.root.state_->owner == owner && (name.empty() || task.name == name)) task.root.Stop();
    }
  }

 private:
  struct Task {
    Routine root;
    std::string name;
    std::vector<Routine> nested;  // innermost last
    Wait wait;
    std::int64_t frame = 0;  // in which the wait began
    double deadline = 0;
  };

  static bool IsStarted(const Routine& routine) { return !routine.state_->owner.IsEmpty(); }

  void Resume(Phase phase) {
    // The count is taken beforehand, so routines started during the pass, which have had their
    // first step already, are left for a later one.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
      Task& task = *tasks_[i];
      bool due = false;
      if (!task.root.IsRunning()) continue;
      if (!Guard("a routine's wait", task.root.state_->owner, [&] { due = IsDue(task, phase); })) task.root.Stop();
      if (due) Continue(task);
    }
    if (phase == Phase::EndOfFrame) Sweep();
  }

  static bool IsDue(const Task& task, Phase phase) {
    // A part that was stopped has taken its wait with it.
    if (!task.nested.empty() && !task.nested.back().IsRunning()) return phase == Phase::Routines;
    const Wait& wait = task.wait;
    if (wait.As<PhysicsStep>()) return phase == Phase::PhysicsWaits;
    if (wait.As<EndOfFrame>()) return phase == Phase::EndOfFrame;
    if (phase != Phase::Routines) return false;
    if (const auto* other = wait.As<Routine>(); other && *other) return !other->IsRunning();
    // Keeps a wait from ending in the frame it began in: `Seconds{0}` awaited in frame 10 is due
    // in frame 11 at the earliest. An empty routine gets here too and so waits a frame.
    if (task.frame == clock::Frame()) return false;
    if (wait.As<Seconds>()) return clock::PreciseTime() >= task.deadline;
    if (wait.As<RealSeconds>()) return clock::PreciseRealTime() >= task.deadline;
    if (const auto* condition = wait.As<Wait::Condition>()) return (*condition)();
    return true;
  }

  static void Continue(Task& task) {
    const bool unharmed = Guard("a routine", task.root.state_->owner, [&] {
      // When a part ends, the routine round it goes on in the same turn, without losing a frame.
      while (task.root.IsRunning() && !StepToWait(task)) {
      }
    });
    if (!unharmed) task.root.Stop();
  }

  /// False when there is nothing to wait for and the next step can follow at once.
  static bool StepToWait(Task& task) {
    const Routine innermost = task.nested.empty() ? task.root : task.nested.back();
    if (!innermost.Step()) {
      if (!task.nested.empty()) task.nested.pop_back();
      return false;
    }
    task.wait = std::exchange(innermost.state_->current, {});
    task.frame = clock::Frame();

    if (const auto* other = task.wait.As<Routine>(); other && *other) {
      // A started routine runs in its own task, so it is just waited for, and not at all if it is
      // over.
      if (IsStarted(*other)) return other->IsRunning();
      // The owner marks the part as started, `part` lets a stop of the outer routine reach it, and
      // its place in `nested` makes it the next to be stepped.
      other->state_->owner = task.root.state_->owner;
      innermost.state_->part = other->state_;
      task.nested.push_back(*other);
      return false;
    }
    if (const auto* condition = task.wait.As<Wait::Condition>()) return !(*condition)();
    // Awaiting `Seconds{0.5}` at 12.25 sets the deadline to 12.75.
    if (const auto* wait = task.wait.As<Seconds>()) task.deadline = clock::PreciseTime() + wait->length;
    if (const auto* wait = task.wait.As<RealSeconds>()) task.deadline = clock::PreciseRealTime() + wait->length;
    return true;
  }

  void Sweep() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
      // Also ends those whose owner has died. Freed locals may start routines, so the size is read
      // anew each time.
      if (!tasks_[i]->root.IsRunning()) tasks_[i]->root.Stop();
    }
    // Asks for `stopped`, not for running: an owner that died during the loop may have left a body
    // unfreed, whose destructors must not run inside the erasure. It goes in the next sweep.
    std::erase_if(tasks_, [](const auto& task) { return task->root.state_->stopped; });
  }

  std::vector<std::unique_ptr<Task>> tasks_;
};

namespace {

PerRun<Scheduler> scheduler;

}  // namespace

Routine StartRoutine(Owner owner, Routine routine, std::string_view name) {
  scheduler->Start(owner, routine, name);
  return routine;
}

void StopRoutines(Owner owner, std::string_view name) { scheduler->Stop(owner, name); }

}  // namespace engine
