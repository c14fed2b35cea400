#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/device.h"
#include "engine/net/request.h"

namespace Qor::AppStore {

/// Finds the app that comes first on a developer's page.
class AccountInfo {
 public:
  /// Gets its bundle id on Android and its store id elsewhere; nothing when there is none to be found.
  using Result = engine::Callback<const std::optional<std::string>&>;

  AccountInfo(engine::Platform platform, Result result) : platform(platform), result(std::move(result)) {}

  /// Calls back exactly once. This object need not outlive the call.
  std::shared_ptr<engine::Request> LoadMostImportantApp(std::string_view accountId) const;

  /// Bytes of a developer's page that are passed over at its head and its foot, which link to other makers' apps.
  static constexpr std::size_t kAndroidHead = 190'000, kAndroidFoot = 20'000, kiOSHead = 15'000, kiOSFoot = 85'000;

  /// The first app of the list between head and foot, or nothing; they throw for a page too short to have that list,
  /// or one that breaks off in the middle of the id.
  static std::optional<std::string> ParseAndroidPage(std::string_view body);
  static std::optional<std::string> ParseiOSPage(std::string_view body);

 private:
  std::optional<std::string> OnAccountPageLoaded(const engine::Request& operation) const;

  engine::Platform platform;
  Result result;
};

}  // namespace Qor::AppStore
