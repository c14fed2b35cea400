/*
 * Both classes look up a text by key and write it into their label at each refresh.
 */
#include "framework/localization/language_text_key.h"

#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"

namespace Qor::Localization {

using Languages::Language;

void LanguageTextKey::Describe(engine::Fields<LanguageTextKey>& fields) {
  fields.Add("text_key", &LanguageTextKey::text_key);
  fields.Add("defaultValue", &LanguageTextKey::defaultValue);
}

void LanguageTextKey::Refresh(Language) {
  engine::ui::Text& label = *Get<engine::ui::Text>();
  // Must come before the label is overwritten: later refreshes would otherwise take an earlier
  // translation for the default.
  if (defaultValue.empty()) defaultValue = label.text;
  label.text = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageText::Describe(engine::Fields<LanguageText>& fields) { fields.Add("alias", &LanguageText::alias); }

void LanguageText::Refresh(Language) {
  Get<engine::ui::Text>()->text = LocalizationManager::GetString(engine::NameOf(alias));
}

}  // namespace Qor::Localization
