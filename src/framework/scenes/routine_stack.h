#pragma once

#include <optional>
#include <vector>

#include "engine/core/routine.h"

namespace Qor {

/// Steps a loadable's routine by hand, along with those that it awaits, so that an exception is logged and ends only
/// the routine that threw: the one that awaited it goes on.
class RoutineStack {
 public:
  explicit RoutineStack(engine::Routine outermost) : routines_{std::move(outermost)} {}

  /// Runs to the next wait, which the caller must honour. A wait for a condition comes as one for each of its frames.
  /// Empty at the end.
  std::optional<engine::Wait> Advance();

  /// The outermost routine has thrown.
  bool HasFailed() const { return failed_; }

 private:
  bool StepInnermost();

  std::vector<engine::Routine> routines_;  // innermost last
  bool failed_ = false;
};

}  // namespace Qor
