#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/core/event.h"

/// May be written from any thread, and outside a run.
namespace engine::log {

enum class Severity {
  Info,
  Warning,
  Error,  ///< something failed, and the game knows what to do about it
  Fault,  ///< a mistake of ours: a dead reference, an uncaught exception, a broken or missing asset
};

struct Entry {
  Severity severity = Severity::Info;
  std::string text;
  std::string trace;  ///< where it happened, when that is known
};

void Write(Entry entry);

/// Raised on the main thread: at once for its own entries, at the start of the next frame for those of others.
Event<const Entry&>& OnEntry();

/// Entries below this severity reach the listeners but not the terminal. Warning at first.
void PrintFrom(Severity least);

/// The frame loop's call.
void DeliverFromOtherThreads();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write({Severity::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write({Severity::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write({Severity::Error, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  Write({Severity::Fault, fmt::format(format, std::forward<Args>(args)...)});
}

}  // namespace engine::log
