/*
 * Shows the current language at once on enabling, then refreshes whenever a language is announced.
 */
#include "framework/localization/localized_view.h"

#include "framework/localization/localization_manager.h"

namespace Qor::Localization {

void LocalizedView::OnEnable() {
  Refresh(LocalizationManager::GetLanguage());
  Listen(LocalizationManager::OnLanguageLoaded(), {this, &LocalizedView::Refresh});
}

}  // namespace Qor::Localization
