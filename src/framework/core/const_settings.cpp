/*
 * Builds store links, and the values that go into them, from the settings and the running device.
 * GetApplicationMarketURL hands the app's own alias to GetUTMLink, which starts from
 * GetMarketURL's plain address and adds campaign data in the form the platform takes. An empty
 * address passes through unchanged, so a caller need only test the final result. On iOS the app's
 * alias comes from the function stored by SetStoreIdSource.
 */
#include "framework/core/const_settings.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "framework/core/qor_settings.h"
#include "framework/core/utils.h"

namespace Qor {
namespace {

using engine::Platform;

struct Store {
  std::string (*own_id)(std::string_view bundle_id) = nullptr;
};

engine::PerRun<Store> store;

Platform RunningPlatform() { return engine::Device::Current().platform; }

// Drops the key along with an empty value, so that no bare parameter is left in a link.
std::string IfGiven(std::string_view key, std::string_view value) {
  return value.empty() ? "" : fmt::format("{}{}", key, value);
}

// Puts the alias in place of the first "{alias}": a host of "{alias}.links" becomes "42.links" for
// the alias 42. A host without the placeholder comes back as it is.
std::string LinkServiceHost(std::string_view app_alias) {
  constexpr std::string_view kPlace = "{alias}";
  std::string host = QorSettings::settings().link_service_host;
  if (const auto at = host.find(kPlace); at != std::string::npos) host.replace(at, kPlace.size(), app_alias);
  return host;
}

}  // namespace

const std::string& ConstSettings::qorDataURL() { return QorSettings::settings().data_url; }
const std::string& ConstSettings::qorDataAlternativeURL() { return QorSettings::settings().data_alternative_url; }
const std::string& ConstSettings::qorDataFolderURL() { return QorSettings::settings().data_folder_url; }
const std::string& ConstSettings::appleStoreUrl() { return QorSettings::settings().apple_store_url; }

std::string ConstSettings::GetApplicationAlias() { return GetApplicationAlias(RunningPlatform()); }

std::string ConstSettings::GetApplicationAlias(Platform platform) {
  std::string bundle_id = Utils::GetApplicationBundle(platform);
  if (platform != Platform::iOS) return bundle_id;
  // Until a source is set, the alias is empty, and GetMarketURL then logs an error and gives no
  // link.
  return store->own_id ? store->own_id(bundle_id) : "";
}

void ConstSettings::SetStoreIdSource(std::string (*store_id)(std::string_view)) { store->own_id = store_id; }

std::string ConstSettings::GetApplicationMarketURL() {
  const std::string alias = GetApplicationAlias();
  return GetUTMLink(alias, "OpenSelf", "qor_referral", {}, alias);
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
  // An alias of a single character is turned away just like an empty one.
  if (app_alias.size() < 2) {
    engine::log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return {};
  }
  switch (RunningPlatform()) {
    case Platform::MacOS:
    case Platform::Windows:
      return {};
    case Platform::iOS:
      return appleStoreUrl().empty() ? "" : fmt::format("{}{}", appleStoreUrl(), app_alias);
    default:
      return fmt::format("market://details?id={}", app_alias);
  }
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign,
                                      std::string_view bundleName) {
  std::string market = GetMarketURL(app_alias);
  // Without a source the other campaign values are dropped too, and the plain store address is the
  // result.
  if (market.empty() || utm_source.empty()) return market;

  // All campaign data is the value of the one `referrer` parameter, so its own "=" and "&" are
  // written as %3D and %26; left plain, they would split it into parameters of the outer link.
  // Source "a" with medium "b" gives "&referrer=utm_source%3Da%26utm_medium%3Db".
  if (RunningPlatform() == Platform::Android) {
    return fmt::format("{}&referrer=utm_source%3D{}{}{}", market, utm_source, IfGiven("%26utm_medium%3D", utm_medium),
                       IfGiven("%26utm_campaign%3D", utm_campaign));
  }
  const std::string host = LinkServiceHost(app_alias);
  // The link service is used only on iOS and only when the settings name a host; otherwise the
  // plain store address has to do.
  if (RunningPlatform() != Platform::iOS || host.empty()) return market;

  const std::string app = bundleName.empty() ? "" : fmt::format("&ibi={}&isi={}", bundleName, app_alias);
  return fmt::format("https://{}/?link={}{}&utm_source={}{}{}&efr=1", host, market, app, utm_source,
                     IfGiven("&utm_medium=", utm_medium), IfGiven("&utm_campaign=", utm_campaign));
}

std::uint32_t ConstSettings::GetVersionNumber() { return GetVersionNumber(engine::Device::Current().app_version); }

std::uint32_t ConstSettings::GetVersionNumber(std::string_view text) {
  std::string digits(text);
  // Dots and letters go before parsing, so "v2.10.5b3" gives 21053.
  std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
  return engine::ParseNumber<std::uint32_t>(digits).value_or(1);
}

std::optional<std::filesystem::path> ConstSettings::GetStorageIconPath(std::string_view alias) {
  if (alias.empty()) return std::nullopt;
  const std::filesystem::path folder = engine::Device::PersistentDir() / cacheIconsFolder;
  // TryCall logs a failure instead of letting it out to the caller. A folder that already exists
  // is no failure.
  if (!TryCall("Create storage icon", [&] { std::filesystem::create_directories(folder); })) return std::nullopt;
  // Cuts the alias at its first slash, so "shop/item" gives "shop.png". Without a slash `find`
  // returns npos, and `substr` keeps the whole alias.
  return folder / fmt::format("{}.png", alias.substr(0, alias.find('/')));
}

}  // namespace Qor
