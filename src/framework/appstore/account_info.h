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

 private:
  std::optional<std::string> OnAccountPageLoaded(const engine::Request& operation) const;

  engine::Platform platform;
  Result result;
};

}  // namespace Qor::AppStore
