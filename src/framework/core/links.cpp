/*
 * Serves links that lead out of the app: two components open an address when clicked, and a third
 * enters its area with OrderedViewsManager while enabled. Both click handlers choose between an
 * iOS address and a general one, then go through Open, which ignores an empty address.
 */
#include "framework/core/links.h"

#include "engine/device/device.h"
#include "framework/core/qor_settings.h"

namespace Qor {
namespace {

// Lower than the 0 that other link areas pass, which places a static one beneath them.
constexpr int kStaticOrder = -100;

bool IsIPhone() { return engine::Device::Current().platform == engine::Platform::iOS; }

void Open(const std::string& address) {
  if (!address.empty()) engine::Device::Current().OpenLink(address);
}

}  // namespace

void OpenURL::Describe(engine::Fields<OpenURL>& fields) {
  fields.Add("URL", &OpenURL::URL);
  fields.Add("overrideForIOS", &OpenURL::overrideForIOS);
}

void OpenURL::Click(const engine::ui::Pointer&) {
  // An empty override counts as not given. An empty URL does count as given, so it opens nothing
  // instead of falling back on the settings' site.
  Open(IsIPhone() && !overrideForIOS.empty() ? overrideForIOS : URL.value_or(QorSettings::settings().site_url));
}

void OpenPolicyURL::Describe(engine::Fields<OpenPolicyURL>& fields) {
  fields.Add("openTermsOfUse", &OpenPolicyURL::openTermsOfUse);
}

const std::string& OpenPolicyURL::GetURL() const {
  const QorSettingsData& settings = QorSettings::settings();
  if (IsIPhone()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
  return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Click(const engine::ui::Pointer&) { Open(GetURL()); }

// Decided once, on the first frame; an address that the settings gain later does not switch the
// object back on here.
void OpenPolicyURL::OnFirstFrame() {
  if (GetURL().empty()) GetObject().SetActive(false);
}

void ExternalLinkComponent::Describe(engine::Fields<ExternalLinkComponent>& fields) {
  fields.Add("is_static", &ExternalLinkComponent::is_static);
  fields.Add("OnExternalLinkShow", &ExternalLinkComponent::OnExternalLinkShow);
  fields.Add("OnExternalLinkHide", &ExternalLinkComponent::OnExternalLinkHide);
  fields.Operation("Show", &ExternalLinkComponent::Show);
}

void ExternalLinkComponent::OnEnable() { OrderedViewsManager::AddView(this, is_static ? kStaticOrder : 0); }

void ExternalLinkComponent::OnDisable() { OrderedViewsManager::RemoveView(this); }

}  // namespace Qor
