#pragma once

#include "engine/core/event.h"

namespace engine {

/// Work that goes on over several frames, like a scene load or a download. A routine can `co_await` a pointer to it.
class Job {
 public:
  virtual ~Job() = default;

  /// Whether it went well or not.
  bool IsDone() const { return progress_ == 1; }
  /// From 0 to 1, and 1 only when it is done.
  float Progress() const { return progress_; }

  /// Raised once, on the main thread, and never inside the call that began the job.
  Event<> on_done;

 protected:
  float progress_ = 0;
};

}  // namespace engine
