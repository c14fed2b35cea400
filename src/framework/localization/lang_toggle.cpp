#include "framework/localization/lang_toggle.h"

#include "engine/ui/toggle.h"
#include "framework/localization/languages.h"

namespace Qor::Localization {

void LangToggle::Describe(engine::Fields<LangToggle>& fields) { fields.Add("lang", &LangToggle::lang); }

void LangToggle::OnWake() {
  if (!Languages::IsAvailable(lang)) return GetObject().SetActive(false);
  engine::ui::Toggle& toggle = *GetObject().GetOrAdd<engine::ui::Toggle>();
  toggle.SetOn(lang == Languages::GetLanguage());
  toggle.on_change += {this, &LangToggle::OnValueChanged};
}

void LangToggle::OnValueChanged(bool enabled) {
  if (enabled) Languages::SetLanguage(lang);
}

}  // namespace Qor::Localization
