/*
 * Steps nested routines from a vector: the innermost one runs until it ends, which resumes the one
 * that awaited it, or until it yields a wait for the caller to honour.
 */
#include "framework/scenes/routine_stack.h"

#include "framework/scenes/loader_log.h"

namespace Qor {
namespace {

engine::Routine Poll(engine::Wait::Condition condition) {
  while (!condition()) co_await engine::NextFrame{};
}

}  // namespace

std::optional<engine::Wait> RoutineStack::Advance() {
  while (!routines_.empty()) {
    if (!StepInnermost()) {
      routines_.pop_back();
      continue;
    }
    engine::Wait wait = routines_.back().Current();
    // A routine that is empty or already running is not stepped here but handed to the caller as a
    // plain wait.
    if (const auto* inner = wait.As<engine::Routine>(); inner && *inner && !inner->IsRunning()) {
      routines_.push_back(*inner);
    } else if (const auto* condition = wait.As<engine::Wait::Condition>()) {
      routines_.push_back(Poll(*condition));
    } else {
      return wait;
    }
  }
  return std::nullopt;
}

bool RoutineStack::StepInnermost() {
  bool goes_on = false;
  const bool threw = !loader_log::Try("Loadable", [&] { goes_on = routines_.back().Step(); });
  // Stays true once the outermost routine has thrown, since it is then popped and nothing is left
  // to step.
  failed_ = threw && routines_.size() == 1;
  return goes_on;
}

}  // namespace Qor
