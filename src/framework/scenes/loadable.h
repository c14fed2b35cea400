#pragma once

#include <string>

#include "engine/core/routine.h"

namespace Qor {

/// Work that a transition waits for behind the covered screen.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  virtual std::string identifier() const = 0;
  /// Whether it went well or not.
  virtual bool isDone() const = 0;
  /// From 0 to 1.
  virtual float progress() const = 0;
  /// Like "1.5/3 Mb"; empty when there is nothing to count.
  virtual std::string GetProgressBytesString() const = 0;

  /// The work as a routine that has not been started. It is asked for again if it ends with the work not done.
  virtual engine::Routine GetEnumerator() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Qor
