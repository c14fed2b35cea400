#pragma once

#include "framework/appstore/application_info.h"

namespace Qor::ADS {

/// Gives the ad service something to show when it has nothing else: the first app on the maker's store page. That is
/// looked up every two days and cached; until it is known, the resource "LastPageAd" stands in.
class LastPageAd {
 public:
  static void Init();
  static bool TryInitFromCache();

 private:
  static void OnMostImportantAppLoaded(const std::optional<std::string>& appId);
  static void OnApplicationInfoLoaded(const std::optional<AppStore::ApplicationInfo>& info);
};

}  // namespace Qor::ADS
