/*
 * Chooses the content for the ad service's last page and puts it into the service's settings.
 * `Init` takes the cached record while no update is due; otherwise it offers the fallback at once
 * and starts a chain of two loads, first the account's most important app and then that app's
 * details. Success replaces the fallback, and also renews the cache and the time stamp. A failure
 * within the chain goes through `GiveUp`, which tries the cache and, if that fails too, leaves the
 * fallback in place.
 */
#include "services/ads/last_page_ad.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/device/services/ads.h"
#include "framework/appstore/account_info.h"
#include "framework/appstore/application_info_loader.h"
#include "framework/appstore/store.h"
#include "framework/core/const_settings.h"
#include "framework/core/utils.h"
#include "services/ads/ads_log.h"

namespace Qor::ADS {
namespace {

using AppStore::ApplicationInfo;
using AppStore::ApplicationInfoLoader;
using engine::Device;
using engine::LastPageContent;
using Json = nlohmann::ordered_json;

// The spelling is part of the stored key: correcting it would lose sight of the times already
// saved.
constexpr std::string_view kStampKey = "LastPageAdTaregetUpdaeTime";
constexpr double kDaysBetweenUpdates = 2;
/// The record is five short texts: a cache file far larger is damaged.
constexpr std::uintmax_t kLargestRecord = 1 << 20;
constexpr std::string_view kSource = "QorTargetAd", kMedium = "qor_lastpage";

// `Cache` and `TryInitFromCache` both walk this table, so a field added here is written and read
// alike. Renaming a key makes the value in existing cache files unreachable.
constexpr std::pair<const char*, std::string LastPageContent::*> kMembers[] = {
    {"headline", &LastPageContent::headline},
    {"adText", &LastPageContent::adText},
    {"destinationURL", &LastPageContent::destinationURL},
    {"imageURL", &LastPageContent::imageURL},
    {"iconURL", &LastPageContent::iconURL},
};

/// An advert for the maker, and not for any one app.
struct Fallback {
  static void Describe(engine::Fields<Fallback>& fields) {
    fields.Add("headline", &Fallback::headline);
    fields.Add("text", &Fallback::text);
    fields.Add("android_link", &Fallback::android_link);
    fields.Add("ios_link", &Fallback::ios_link);
    fields.Add("image", &Fallback::image);
    fields.Add("icon", &Fallback::icon);
  }

  std::string headline, text, android_link, ios_link, image, icon;
};

bool IsAndroid() { return Device::Current().platform == engine::Platform::Android; }

std::filesystem::path CacheFile() { return Device::TemporaryDir() / "LastPageAdTargetInfo.json"; }

void Offer(LastPageContent content) { engine::Ads::Current().settings.last_page = std::move(content); }

void OfferFallback() {
  const Fallback maker = engine::LoadRecord<Fallback>("LastPageAd").value_or(Fallback{});
  // Filled by position: headline, text, link, image, icon. The record holds a link for both
  // platforms, and the choice is made here.
  Offer({maker.headline, maker.text, IsAndroid() ? maker.android_link : maker.ios_link, maker.image, maker.icon});
}

void Warn(std::string_view reason) { log::Warning("Last Page Ad init failed: {}", reason); }

void GiveUp(std::string_view reason) {
  Warn(reason);
  LastPageAd::TryInitFromCache();
}

std::string LinkTo(const ApplicationInfo& target) {
  if (IsAndroid()) {
    // The campaign data is one value of `referrer`, so its own "=" and "&" are escaped as %3D and
    // %26. Unescaped, they would split it into separate parameters of the page's address. The
    // leading "&" needs an address that already has a query.
    return fmt::format("{}&referrer=utm_source%3D{}%26utm_medium%3D{}%26utm_campaign%3D{}",
                       AppStore::Store::Current().AndroidAppPage(target.bundleId), kSource, kMedium,
                       Device::Current().app_id);
  }
  // Without a bundle ID the link is the plain store page, with no campaign data.
  if (target.bundleId.empty()) return ConstSettings::GetMarketURL(target.trackId);
  const auto& own = ApplicationInfo::GetCurrent();
  return ConstSettings::GetUTMLink(target.trackId, kSource, kMedium, own ? own->trackId : "", target.bundleId);
}

void Cache(const LastPageContent& content) {
  Json json;
  for (const auto& [key, member] : kMembers) json[key] = content.*member;
  // By default `dump` throws on text that isn't valid UTF-8; `replace` puts a substitute character
  // there instead.
  const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (const auto error = engine::WriteFileAtomically(CacheFile(), text)) {
    Utils::LogException(std::system_error(error), "Save Last Page Ad Content to cache");
  }
}

}  // namespace

void LastPageAd::Init() {
  // With a stamp three days old, a device that is online loads anew, while one that is offline
  // takes the cache whatever its age. With a stamp one day old the cache is used, and a load
  // starts only if that can't be read.
  const bool is_due = Utils::HasTimePassed(kStampKey, kDaysBetweenUpdates, true) && Device::Current().IsOnline();
  if (!is_due && TryInitFromCache()) return;
  // Offered before the loads, so that the page has content while they run, and keeps it if they
  // fail.
  OfferFallback();

  const auto& own = ApplicationInfo::GetCurrent();
  if (!own) return Warn("AppStore info of current Application not found");
  if (own->artistId.empty()) return Warn("Acount ID for current Application not found");
  AppStore::AccountInfo(Device::Current().platform, &OnMostImportantAppLoaded).LoadMostImportantApp(own->artistId);
}

bool LastPageAd::TryInitFromCache() {
  const auto text = engine::ReadFile(CacheFile(), kLargestRecord);
  if (!text) return false;
  LastPageContent content;
  const bool is_read = TryCall("Read Last Page Ad Content from Cache", [&] {
    const auto json = nlohmann::json::parse(*text);
    // A value that isn't text throws, which makes the whole record unread. `content` is local, so
    // a half-filled one never reaches the service.
    for (const auto& [key, member] : kMembers) content.*member = json.value(key, "");
  });
  if (!is_read || content.destinationURL.empty()) return false;
  Offer(std::move(content));
  log::Info("Last Page Ad init from cache");
  return true;
}

void LastPageAd::OnMostImportantAppLoaded(const std::optional<std::string>& appId) {
  if (!appId || appId->empty()) return GiveUp("Target Application ID not found");
  const Device& device = Device::Current();
  ApplicationInfoLoader loader(device.platform, &OnApplicationInfoLoaded);
  // The ID is a package name on Android and an iTunes ID elsewhere, so it goes into a different
  // field and a different request.
  if (IsAndroid()) {
    loader.info.bundleId = *appId;
    loader.LoadAppInfo(ApplicationInfoLoader::GetAndroidAppInfoURL(*appId, device.Language()));
  } else {
    loader.info.trackId = *appId;
    loader.LoadAppInfo(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(*appId, device.Language()));
  }
}

void LastPageAd::OnApplicationInfoLoaded(const std::optional<ApplicationInfo>& info) {
  if (!info) return GiveUp("Target Application Info not loaded");
  // Both checks ask for the ID that `LinkTo` can't do without on that platform.
  if (IsAndroid() && info->bundleId.empty()) return GiveUp("Target Application bundle ID is empty");
  if (!IsAndroid() && info->trackId.empty()) return GiveUp("Target Application iTunes ID is empty");

  ApplicationInfo target = *info;
  target.ShortenDescription();
  const LastPageContent content{target.name(), target.description, LinkTo(target), target.imageURL(), target.iconURL()};
  // Stamped on success alone: after a failed load the next `Init` finds the update still due.
  Utils::SetCurrentTimeToPref(kStampKey);
  Offer(content);
  Cache(content);
}

}  // namespace Qor::ADS
