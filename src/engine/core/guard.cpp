/*
 * Logs the exception in flight as a fault, adding the owner's label if its target is still there.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace engine {

void ReportFault(std::string_view what, const Owner& culprit) {
  std::string where(what);
  if (const Tracked* tracked = culprit.Target()) where += " of " + tracked->Label();

  std::string problem = "unknown exception";
  try {
    // Throws the current exception again to learn its type; with none, the program would
    // terminate.
    throw;
  } catch (const std::exception& error) {
    problem = error.what();
  } catch (...) {
  }
  log::Write({log::Severity::Fault, fmt::format("{} (in {})", problem, where), where});
}

}  // namespace engine
