#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace Qor::Utility {

/// The log channels.
ENGINE_ENUM(QorDebug, int, Game, ADS, Audio, Analytics, AssetBundles, SceneLoader = 6, Localization);

/// A channel that is off drops its `Log` lines; warnings, errors and exceptions are always written.
class QorDebugExtensions {
 public:
  /// "Qor Audio ► "
  static std::string GetTag(QorDebug channel);

  static bool IsEnabled(QorDebug channel);
  static void SetEnabled(QorDebug channel, bool on);

  static void Log(QorDebug channel, std::string_view message);
  /// The name of the target's class goes straight before the message.
  template <class Target>
  static void Log(QorDebug channel, const Target& target, std::string_view message) {
    LogFrom(channel, typeid(target), message);
  }
  static void Warning(QorDebug channel, std::string_view message);
  static void Error(QorDebug channel, std::string_view message);
  static void Exception(QorDebug channel, std::string_view message, const std::exception& e);
  /// The same for whatever is being handled, which may be no exception. Call it only inside a catch block.
  static void Exception(QorDebug channel, std::string_view message);

  static void AddDebugToggleToHiddenMenu(engine::Ref<engine::Object> parent);

 private:
  static void LogFrom(QorDebug channel, const std::type_info& target, std::string_view message);
};

}  // namespace Qor::Utility

namespace Qor {
using Utility::QorDebug;
using Utility::QorDebugExtensions;
}  // namespace Qor
