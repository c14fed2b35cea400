#pragma once

#include <fmt/format.h>

#include "framework/core/qor_debug.h"

/// The `SceneLoader` log channel, for this module's own use.
namespace Qor::loader_log {

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  QorDebugExtensions::Log(QorDebug::SceneLoader, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  QorDebugExtensions::Error(QorDebug::SceneLoader, fmt::format(format, std::forward<Args>(args)...));
}

/// Whatever `body` throws is logged under `heading`, and the result is false.
template <class Body>
bool Try(std::string_view heading, Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    QorDebugExtensions::Exception(QorDebug::SceneLoader, heading);
    return false;
  }
}

}  // namespace Qor::loader_log
