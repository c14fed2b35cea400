#pragma once

#include "framework/appstore/application_info.h"

namespace Qor::AppStore {

/// Fetches a listing: from its web page on Android, and from the lookup service elsewhere.
class ApplicationInfoLoader {
 public:
  ApplicationInfoLoader(engine::Platform platform, ApplicationInfo::OnLoaded onLoaded)
      : platform(platform), onLoaded(std::move(onLoaded)) {}

  static std::string GetAndroidAppInfoURL(std::string_view appId, engine::SystemLanguage language);
  static std::string GetiOSAppInfoURL(std::string_view appId, engine::SystemLanguage language);
  static std::string GetiOSAppInfoURLByiTunesId(std::string_view storeId, engine::SystemLanguage language);
  /// A language code for Android, and a country code for any other platform.
  static std::string_view GetLanguageISO2(engine::SystemLanguage language, engine::Platform platform);

  /// Calls back exactly once. The loader need not outlive this call.
  std::shared_ptr<engine::Request> LoadAppInfo(std::string address) const;

  /// A listing from the body of an answer, or nothing; they throw for a page or lookup that breaks off or is not JSON.
  std::optional<ApplicationInfo> ParseAndroidPage(std::string_view body) const;
  static std::optional<ApplicationInfo> ParseiOSPage(std::string_view body);

  /// What is known beforehand. A web page fills in the rest; a lookup's answer replaces it.
  ApplicationInfo info;

 private:
  std::optional<ApplicationInfo> OnAppPageLoaded(const engine::Request& operation) const;

  engine::Platform platform;
  ApplicationInfo::OnLoaded onLoaded;
};

}  // namespace Qor::AppStore
