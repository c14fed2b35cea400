/*
 * Decides once a frame whether a download may go on, and keeps one panel in step with the state of
 * the network. `IsDone` drives everything: it ends the wait, closes the panel when the state
 * changes, or opens the one that fits. The answers about mobile data only set a flag shared by all
 * waits, which the next `IsDone` reads.
 */
#include "services/appupdate/wait_allow_internet.h"

#include <utility>

#include "framework/localization/languages.h"
#include "framework/ui/warning_panel.h"

namespace Qor {
namespace {

using engine::Reachability;

engine::PerRun<bool> use_wifi_only;

std::string InLanguage(const char* english, const char* russian) {
  return Languages::GetLanguage() == Languages::Language::Russian ? russian : english;
}

}  // namespace

WaitAllowInternet::WaitAllowInternet(Question IsStillWaitReachable, Question isDisplayDialog)
    : IsStillWaitReachable(std::move(IsStillWaitReachable)), isDisplayDialog(std::move(isDisplayDialog)) {}

bool WaitAllowInternet::IsDone() {
  const Reachability now = engine::Device::Current().reachability;
  const bool usable = now == Reachability::WiFi || (now == Reachability::MobileData && !isUseWiFiOnly());
  if (usable || (!IsStillWaitReachable.IsEmpty() && !IsStillWaitReachable())) {
    HideMessage();
    return true;
  }
  // The first poll always counts as a change, so a panel appears on the second poll in the same
  // state at the earliest. Going from no network to mobile data closes the notice, and the
  // question follows one poll later. The exchange stands first so that the state is recorded even
  // while dialogs are forbidden.
  if (std::exchange(currentReachability, now) != now || (!isDisplayDialog.IsEmpty() && !isDisplayDialog())) {
    HideMessage();
  } else if (!dialogVisible) {
    ShowMessage();
  }
  return false;
}

void WaitAllowInternet::ShowMessage() {
  // Mobile data gets here only while WiFi alone is allowed; otherwise `IsDone` has already ended
  // the wait.
  if (currentReachability == Reachability::MobileData) {
    AskAboutMobileData();
  } else {
    panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true)->SetEndlessProgress();
  }
  dialogVisible = true;
}

void WaitAllowInternet::AskAboutMobileData() {
  const auto message = InLanguage("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi");
  panel = WarningPanel::Show(message, true)
              ->SetToggle(InLanguage("Using WiFi only", "Использовать WiFi сеть"))
              ->OnAccept({this, &WaitAllowInternet::OnAccept})
              ->OnCancel(&WarningMessageCancel);
}

void WaitAllowInternet::OnAccept() {
  // Left unticked, mobile data becomes usable and the next `IsDone` ends the wait. Ticked, the
  // wait goes on.
  if (bool ticked = false; panel && panel->TryGetToggleValue(ticked)) SetUseWiFiOnly(ticked);
}

void WaitAllowInternet::HideMessage() {
  // The field is emptied first, so a repeated call finds nothing to close.
  if (const auto shown = std::exchange(panel, nullptr)) shown->HideMessage();
  dialogVisible = false;
}

bool WaitAllowInternet::isUseWiFiOnly() { return *use_wifi_only; }

void WaitAllowInternet::SetUseWiFiOnly(bool wifi_only) { *use_wifi_only = wifi_only; }

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
  return InLanguage("Waiting for network connection", "Ожидание сетевого подключения");
}

}  // namespace Qor
