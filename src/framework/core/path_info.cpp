/*
 * Joins a root, optional folders, a language name and the postfix into an address or a resource
 * name. GetRoot decides first where the item lies, and Path falls back to the local folder when
 * that root is absent or empty. PathResource builds no platform or version folders and shortens
 * the root for local items.
 */
#include "framework/core/path_info.h"

#include "engine/net/pack_cache.h"
#include "framework/core/qor_settings.h"

namespace Qor {
namespace {

std::string AsFolder(std::string_view name) {
  // An empty name gives no separator either, so a path without a platform or version gets no stray
  // "/".
  return name.empty() ? "" : fmt::format("{}{}", name, PathInfo::separator);
}

std::string LanguagePart(Languages::Language language) {
  return language == Languages::Language::None ? "" : engine::ToLower(engine::NameOf(language));
}

std::string PlatformName(engine::Platform platform) {
  switch (platform) {
    case engine::Platform::MacOS:
      return std::string(PathInfo::osx_standalone_unified);
    case engine::Platform::Windows:
      return std::string(PathInfo::windows_standalone_unified);
    case engine::Platform::iOS:
      return std::string(PathInfo::ios_unified);
    case engine::Platform::Android:
      return std::string(PathInfo::android_unified);
    default:
      return engine::NameOf(platform);
  }
}

/// "https://host/texts/" gives "texts/".
std::string FromLastFolder(const std::string& root) {
  const auto last = root.rfind('/');
  // If the only slash is at 0, `last - 1` would wrap round to npos, and the search below would
  // find that same slash and cut it off.
  if (last == std::string::npos || last == 0) return root;
  // With a single folder such as "texts/" the search gives npos, and npos + 1 wraps to 0, so the
  // root is kept whole.
  return root.substr(root.rfind('/', last - 1) + 1);
}

}  // namespace

void PathInfo::Describe(engine::Fields<PathInfo>& fields) {
  fields.Add("prefix", &PathInfo::prefix);
  fields.Add("postfix", &PathInfo::postfix);
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(engine::Device::Current().platform); }

std::string PathInfo::GetPlatformFolderName(engine::Platform platform) {
  return PlatformName(platform).append(postfix_bundles);
}

std::optional<std::string> PathInfo::GetRoot(Language language, bool allow_local_lang) const {
  // No value means a local language, while an empty string means that no address is set. Path and
  // IsHttps treat the two alike.
  if (allow_local_lang && Languages::IsLocalStorage(language)) return std::nullopt;
  return IsUnique() ? prefix : QorSettings::settings().global_bundle_storage_path;
}

bool PathInfo::IsHttps(Language language, bool allow_local_lang) const {
  return GetRoot(language, allow_local_lang).value_or("").starts_with("https://");
}

std::string PathInfo::Path(Language language) const {
  return Path(language, GetPlatformFolderName(), QorSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language language, std::string_view platform, std::string_view version) const {
  return Path(language, engine::Device::StreamingDir().string(), platform, version, true);
}

std::string PathInfo::Path(Language language, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool allow_local_lang) const {
  const std::string root = GetRoot(language, allow_local_lang).value_or("");
  const std::string folder =
      root.empty() ? AsFolder(local_root) + AsFolder(platform) : root + AsFolder(platform) + AsFolder(version);
  return folder + LanguagePart(language) + postfix;
}

std::string PathInfo::PathResource(Language language, bool allow_local_lang, bool force_local) const {
  // Passing false rules out the empty optional, so it can be dereferenced; local languages are
  // dealt with on the next line.
  const std::string root = *GetRoot(language, false);
  const bool local = force_local || (allow_local_lang && Languages::IsLocalStorage(language));
  return (local ? FromLastFolder(root) : root) + LanguagePart(language) + postfix;
}

void PathInfo::ClearOtherCachedVersions(std::string_view bundle, engine::PackHash version) {
  engine::pack_cache::EvictOtherVersions(bundle, version);
}

}  // namespace Qor
