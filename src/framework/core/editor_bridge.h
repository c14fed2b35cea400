#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/device/device.h"

namespace Qor::Utility {

/// What code may ask of an editor. No device profile has one, so the answers are fixed.
class EditorBridge {
 public:
  static bool isEditor() { return engine::Device::Current().in_editor; }
  static constexpr bool isPlaying() { return true; }
  static constexpr bool GetBoolEditorPrefs(std::string_view /*key*/, bool fallback) { return fallback; }

  /// False: nothing was put off, and the caller goes on itself.
  static bool DelayCallIfNotPlaying(const engine::Callback<>&) { return false; }
  static bool DelayCallIfNotPlaying(const engine::Routine&) { return false; }

  static constexpr bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/,
                                      std::string_view /*cancel*/) {
    return false;
  }

  template <class Asset>
  static void SaveAsset(const Asset&, std::string_view /*path*/) {}
  template <class Asset>
  static Asset* LoadAssetAtPathOrFindType(std::string_view /*path*/) {
    return nullptr;
  }
  template <class Asset>
  static Asset* TryReplaceScriptLinkInAsset(std::string_view /*path*/, std::string_view /*scriptInfo*/) {
    return nullptr;
  }

  static engine::Platform GetTargetPlatform() { return engine::Device::Current().platform; }
  static std::string GetApplicationBundle(engine::Platform) { return engine::Device::Current().app_id; }
};

}  // namespace Qor::Utility
