#include "game/shell/application_focus_manager.h"

#include "engine/core/clock.h"
#include "engine/core/phase.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/key_listener.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr std::chrono::seconds kLongAbsence{30};

void WelcomeBack() {
  // The player may have left in the middle of an ad, most likely by following its link. Early on there may be no ad
  // service yet, and later no ad ready.
  using Qor::AdsManager;
  if (!AdsManager::IsDisplayedInterstitial() && AdsManager::IsAdReady(Qor::AdKind::Interstitial)) {
    AdsManager::ShowInterstitial();
  }
}

}  // namespace

void ApplicationFocusManager::OnWake() {
  Qor::KeyListener::AddKey(engine::Key::Home, {this, &ApplicationFocusManager::OnHome});
  engine::life::OnFocus() += {this, &ApplicationFocusManager::OnApplicationFocus};
  GetObject().KeepAcrossLoads();
}

void ApplicationFocusManager::OnApplicationFocus(bool hasFocus) {
  const auto now = engine::clock::LocalCalendar();
  if (!hasFocus) {
    currentDate = now;
  } else if (const auto left = std::exchange(currentDate, std::nullopt); left && now - *left > kLongAbsence) {
    Qor::DelayedCallHandler::DelayedCall(&WelcomeBack, engine::clock::Delta(), true);
  }
}
