#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/fields.h"
#include "engine/device/device.h"
#include "engine/net/pack_hash.h"
#include "framework/core/language.h"

namespace Qor {

/// Where a language text or a content pack lies: on the content server, beside the program or among the resources.
struct PathInfo {
  using Language = Languages::Language;

  static constexpr std::string_view postfix_bundles = "Bundles";
  static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
  static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
  static constexpr std::string_view android_unified = "Android";
  static constexpr std::string_view ios_unified = "iOS";
  static constexpr std::string_view separator = "/";
  static constexpr std::string_view main_project_folder = "main";
  static constexpr std::uint32_t without_version_folder = 4294967295;

  static void Describe(engine::Fields<PathInfo>& fields);

  PathInfo() = default;
  PathInfo(std::string prefix, std::string postfix) : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
  /// A template, or two literals would choose this one.
  PathInfo(std::string postfix, std::same_as<bool> auto unique) : postfix(std::move(postfix)) { SetUnique(unique); }

  bool operator==(const PathInfo&) const = default;

  /// It does not lie under the settings' content server.
  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

  /// "AndroidBundles"
  static std::string GetPlatformFolderName();
  static std::string GetPlatformFolderName(engine::Platform platform);

  /// Nothing for a local language, if those are allowed.
  std::optional<std::string> GetRoot(Language language, bool allow_local_lang = true) const;
  bool IsHttps(Language language, bool allow_local_lang = true) const;
  bool IsLocal(Language language, bool allow_local_lang = true) const { return !IsHttps(language, allow_local_lang); }

  /// A web address or a file's path. Without a root it lies in `local_root`, by default the streaming assets, and has
  /// no version folder. Nothing separates the root, the language and the postfix from what follows them.
  std::string Path(Language language = Language::None) const;
  std::string Path(Language language, std::string_view platform, std::string_view version) const;
  std::string Path(Language language, std::string_view local_root, std::string_view platform, std::string_view version,
                   bool allow_local_lang) const;

  /// A resource's name. A local one keeps only the last folder of its root.
  std::string PathResource(Language language, bool allow_local_lang = true, bool force_local = false) const;

  std::string ToString() const { return Path(Language::None, "", "", "", true); }

  /// Drops every downloaded version of the pack at that address but one.
  static void ClearOtherCachedVersions(std::string_view bundle, engine::PackHash version);

  /// A web address that ends in "/", a resource folder, nothing, or "main" for the settings' content server.
  std::string prefix;
  std::string postfix;
};

}  // namespace Qor

template <>
struct std::hash<Qor::PathInfo> {
  std::size_t operator()(const Qor::PathInfo& path) const {
    return std::hash<std::string>{}(path.prefix) * 31 + std::hash<std::string>{}(path.postfix);
  }
};
