/*
 * Turns a caught exception into a heading and a trace of its nested causes, and writes both to the
 * log. LogCurrent finds out what is being handled and passes exceptions on to Log, which builds a
 * CatchedException and picks the severity. Values of other types it logs itself.
 */
#include "framework/core/catched_exception.h"

#include <stdexcept>

#include "engine/content/node.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Qor {
namespace {

std::string Heading(const std::exception& e) {
  return fmt::format("{} - {}", engine::ShortTypeName(typeid(e)), e.what());
}

// Rethrowing is how the nested exception is reached. The recursion puts the outermost cause first
// and ends with an empty text at an error that nests nothing.
std::string Causes(const std::exception& e) {
  try {
    std::rethrow_if_nested(e);
  } catch (const std::exception& cause) {
    return fmt::format("\n{}{}", Heading(cause), Causes(cause));
  }
  return {};
}

// The casts match derived types too, so std::invalid_argument and std::out_of_range count here as
// logic errors.
bool IsOurMistake(const std::exception& e) {
  return dynamic_cast<const std::logic_error*>(&e) || dynamic_cast<const engine::ContentError*>(&e);
}

}  // namespace

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : message_(fmt::format("{} {}", prefix, Heading(e))), trace_(Causes(e) + "\n^^^") {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
  using engine::log::Severity;
  const CatchedException caught(prefix, e);
  engine::log::Write({IsOurMistake(e) ? Severity::Fault : Severity::Error, caught.what(), caught.StackTrace()});
}

void CatchedException::LogCurrent(std::string_view prefix) {
  try {
    // Throws the handled exception again to sort it by type; with none being handled, this would
    // end the program.
    throw;
  } catch (const std::exception& e) {
    Log(prefix, e);
  } catch (...) {
    std::string type = "unknown";
#ifdef __GLIBCXX__
    if (const std::type_info* thrown = std::current_exception().__cxa_exception_type()) {
      type = engine::ShortTypeName(*thrown);
    }
#endif
    engine::log::Write({engine::log::Severity::Fault,
                        fmt::format("{} {} - a value was thrown that is no exception", prefix, type), "\n^^^"});
  }
}

}  // namespace Qor
