/*
 * Ties a toggle to one language, in both directions.
 */
#include "framework/localization/lang_toggle.h"

#include "framework/localization/languages.h"

namespace Qor::Localization {

void LangToggle::Describe(engine::Fields<LangToggle>& fields) { fields.Add("lang", &LangToggle::lang); }

void LangToggle::OnWake() {
  toggle = GetObject().GetOrAdd<engine::ui::Toggle>();
  if (!Languages::IsAvailable(lang)) return GetObject().SetActive(false);
  // Comes before the listener is added, so showing the current state does not itself set the
  // language.
  Refresh(Languages::GetLanguage());
  toggle->on_change += {this, &LangToggle::OnValueChanged};
}

void LangToggle::OnValueChanged(bool enabled) {
  if (enabled) Languages::SetLanguage(lang);
}

}  // namespace Qor::Localization
