#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace engine {

/// Logs the exception being handled as a fault of `culprit` during `what`. Call it only inside a catch block.
void ReportFault(std::string_view what, const Owner& culprit = {});

/// Runs game code on the engine's behalf: whatever it throws is logged as a fault, and the result is false.
template <class Body>
bool Guard(std::string_view what, Owner culprit, Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    ReportFault(what, culprit);
    return false;
  }
}

}  // namespace engine
