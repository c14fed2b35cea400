#include "game/shell/application_focus_manager.h"

#include "engine/core/clock.h"
#include "engine/core/phase.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/key_listener.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr std::chrono::seconds kLongAbsence{30};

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
    Qor::DelayedCallHandler::DelayedCall([] { Qor::AdsManager::ShowInterstitial(); }, engine::clock::Delta(), true);
  }
}
