#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/device.h"

namespace Qor {

/// The framework's version and the addresses of the stores.
class ConstSettings {
 public:
  static constexpr std::string_view version = "7.9.6";
  static constexpr std::string_view cacheIconsFolder = "QorPromo";

  static const std::string& qorDataURL();
  static const std::string& qorDataAlternativeURL();
  static const std::string& qorDataFolderURL();
  static const std::string& appleStoreUrl();

  /// What the store calls this app: its bundle id, or on an iPhone its store id, which is empty while unknown.
  static std::string GetApplicationAlias();
  static std::string GetApplicationAlias(engine::Platform platform);

  /// The store module's call, when it registers: `store_id` gives the id in the app's own record, if that is known and
  /// is of `bundle_id`.
  static void SetStoreIdSource(std::string (*store_id)(std::string_view bundle_id));

  /// These three are empty where there is no store.
  static std::string GetApplicationMarketURL();
  static std::string GetMarketURL(std::string_view app_alias);
  static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                std::string_view utm_medium = {}, std::string_view utm_campaign = {},
                                std::string_view bundleName = {});

  /// The digits of a version: 123 for "1.2.3". 1 when there are none or too many.
  static std::uint32_t GetVersionNumber();
  static std::uint32_t GetVersionNumber(std::string_view text);

  /// Makes the folder. Nothing when that fails, and for an empty alias.
  static std::optional<std::filesystem::path> GetStorageIconPath(std::string_view alias);
};

}  // namespace Qor
