/*
 * Polls the device's reachability while enabled and switches the plug to match.
 */
#include "framework/ui/no_internet_plug.h"

#include "engine/device/device.h"
#include "engine/ui/router.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/qor_settings.h"

namespace Qor {
namespace {

bool IsOffline() { return engine::Device::Current().reachability == engine::Reachability::None; }

}  // namespace

void NoInternetPlug::Describe(engine::Fields<NoInternetPlug>& fields) {
  fields.Required("plug", &NoInternetPlug::plug);
  fields.Add("forAssetBundlesOnly", &NoInternetPlug::forAssetBundlesOnly);
  fields.Operation("Refresh", &NoInternetPlug::Refresh);
}

void NoInternetPlug::Refresh() { plug->SetActive(IsOffline()); }

void NoInternetPlug::OnEnable() {
  // Returning here leaves the polling unstarted, which OnPointerDown takes as a sign to ignore
  // presses.
  if (forAssetBundlesOnly && !QorSettings::AllowedAssetBundles()) return;
  // Sets the plug at once, without relying on the first repeated call.
  Refresh();
  action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, 1);
}

void NoInternetPlug::OnDisable() { DelayedCallHandler::StopDelayedCall(action); }

void NoInternetPlug::OnPointerDown(const engine::ui::Pointer&) {
  const auto router = engine::ui::Router::Current();
  // The connection is looked up again, since the plug may be showing an older result.
  if (action.IsRunning() && IsOffline() && router) router->Select(&GetObject());
}

}  // namespace Qor
