#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/device/device.h"

namespace Qor {

class WarningPanel;

/// Holds a download until the network may be used, and meanwhile shows a notice or asks about mobile data.
///
///     const auto wait = std::make_shared<WaitAllowInternet>(still_wanted, may_show);
///     co_await wait;
class WaitAllowInternet final : public engine::Tracked {
 public:
  using Question = engine::Question<>;

  /// The wait ends when `IsStillWaitReachable` says no, and shows nothing while `isDisplayDialog` does. An empty one
  /// counts as yes, and one whose owner is gone as no: the wait ends with whoever waited.
  explicit WaitAllowInternet(Question IsStillWaitReachable = {}, Question isDisplayDialog = {});
  WaitAllowInternet(const WaitAllowInternet&) = delete;
  /// Takes its panel along, which nobody else could close.
  ~WaitAllowInternet() override { HideMessage(); }

  /// One step of the wait, to be asked once a frame.
  bool IsDone();
  void HideMessage();

  /// Mobile data does not count as connected. False at the start of every run.
  static bool isUseWiFiOnly();
  static void SetUseWiFiOnly(bool wifi_only);
  static void WarningMessageCancel() { SetUseWiFiOnly(false); }
  static std::string LangTextWaitNetworcConnection();

 private:
  void ShowMessage();
  void AskAboutMobileData();
  void OnAccept();

  Question IsStillWaitReachable;
  Question isDisplayDialog;
  std::optional<engine::Reachability> currentReachability;
  bool dialogVisible = false;
  engine::Ref<WarningPanel> panel;
};

/// The older way to the same wait.
class NetworkReachabilityHandler {
 public:
  static std::shared_ptr<WaitAllowInternet> WaitAllowLoading(WaitAllowInternet::Question IsStillWaitReachable = {},
                                                             WaitAllowInternet::Question isDisplayDialog = {}) {
    return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
  }
  static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
  static void SetUseWiFiOnly(bool wifi_only) { WaitAllowInternet::SetUseWiFiOnly(wifi_only); }
  static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
};

}  // namespace Qor
