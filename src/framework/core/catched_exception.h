#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Qor {

/// A caught error under a heading that says who caught it: "NextFrameCall runtime_error - what went wrong".
class CatchedException : public std::exception {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);

  /// A mistake of ours, like a dead reference or a broken file, is logged as a fault; anything else as an error.
  static void Log(std::string_view prefix, const std::exception& e);
  /// Logs whatever is being handled, a value that is no exception as a fault. Call it only inside a catch block.
  static void LogCurrent(std::string_view prefix);

  const char* what() const noexcept override { return message_.c_str(); }
  /// The errors nested in the caught one, a line each, and then "^^^".
  const std::string& StackTrace() const { return trace_; }

 private:
  std::string message_;
  std::string trace_;
};

/// Runs a callback that must not take its caller down: whatever it throws is logged under `prefix`, and the result is
/// false.
template <class Body>
bool TryCall(std::string_view prefix, Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    CatchedException::LogCurrent(prefix);
    return false;
  }
}

}  // namespace Qor
