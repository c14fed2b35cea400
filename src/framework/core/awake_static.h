#pragma once

#include <exception>

namespace Qor {

/// The settings' switch that turns the framework's start-up hooks off.
class AwakeStatic {
 public:
  class SkipAwakeStatic : public std::exception {
   public:
    const char* what() const noexcept override { return "by Qor Settings."; }
  };

  /// On until the settings have loaded; asking does not load them.
  static bool enabled();
  static void SetEnabled(bool enabled);

  /// A guarded hook's first line: throws `SkipAwakeStatic` while the switch is off.
  static void Done();
};

}  // namespace Qor
