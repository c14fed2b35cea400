/*
 * Formats messages and passes them to the debug log under the `AssetBundles` channel, for plain
 * messages and errors alike.
 */
#pragma once

#include <fmt/format.h>

#include "framework/core/qor_debug.h"

/// The content packs' channel.
namespace Qor::AssetBundles::bundles_log {

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  QorDebugExtensions::Log(QorDebug::AssetBundles, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  QorDebugExtensions::Error(QorDebug::AssetBundles, fmt::format(format, std::forward<Args>(args)...));
}

// Spelled with a capital, where fmt itself would print `true` or `false`.
inline std::string_view Flag(bool value) { return value ? "True" : "False"; }

}  // namespace Qor::AssetBundles::bundles_log
