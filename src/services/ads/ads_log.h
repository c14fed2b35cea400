/*
 * Formats messages with fmt and sends them to the debug log under the ads' channel, at one of
 * three levels. The text is built before the logger is called, so a message costs its formatting
 * even when the channel is switched off.
 */
#pragma once

#include <fmt/format.h>

#include "framework/core/qor_debug.h"

/// The ads' log channel.
namespace Qor::ADS::log {

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  QorDebugExtensions::Log(QorDebug::ADS, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  QorDebugExtensions::Warning(QorDebug::ADS, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  QorDebugExtensions::Error(QorDebug::ADS, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Qor::ADS::log
