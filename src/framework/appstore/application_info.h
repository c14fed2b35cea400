#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device.h"
#include "engine/net/request.h"

namespace Qor::AppStore {

/// An app's listing in a store. The members are named as the iOS store's lookup names them.
struct ApplicationInfo {
  /// Gets nothing when the listing could not be had.
  using OnLoaded = engine::Callback<const std::optional<ApplicationInfo>&>;

  static constexpr std::string_view fileName = "AppStoreInfo";
  static constexpr std::string_view androidAccountIdPrefix = "store/apps/dev";
  static constexpr std::string_view updateTimeStampPref = "AppStoreInfoUpdateTime";

  /// This app's own: the last that was fetched, or else the one that came with the build.
  static const std::optional<ApplicationInfo>& GetCurrent();
  static std::optional<ApplicationInfo> GetCurrentFromResources(engine::Platform platform);
  /// Fetches it anew and gives the request. Within two days of the last time, unless forced, `result` is called at once
  /// and there is no request.
  static std::shared_ptr<engine::Request> UpdateCurrent(OnLoaded result, bool force = false);

  /// Reads a listing from JSON text. Throws unless it is an object whose members are of the right types.
  static ApplicationInfo FromJson(std::string_view text);
  /// Reads the listings of a lookup's answer, an object whose `results` are listings. Throws as `FromJson` does.
  static std::vector<ApplicationInfo> FromLookup(std::string_view text);
  std::string ToJson() const;

  const std::string& name() const { return trackName; }
  const std::string& iconURL() const { return artworkUrl100; }
  const std::string& accountId() const { return artistId; }
  /// The first screenshot.
  std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
  void SetImageURL(std::string address) { ipadScreenshotUrls = {std::move(address)}; }

  /// Cuts one of over 100 characters to 95 and "...".
  void ShortenDescription();

  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName;
  std::string description;
  std::string trackId;
  /// On Android, the path and query of the developer's page.
  std::string artistId;
  std::string version;
  std::string bundleId;
  bool updateDisabled = false;
};

}  // namespace Qor::AppStore
