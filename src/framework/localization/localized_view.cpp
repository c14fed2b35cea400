#include "framework/localization/localized_view.h"

#include "framework/localization/localization_manager.h"

namespace Qor::Localization {

void LocalizedView::OnEnable() {
  Refresh(LocalizationManager::GetLanguage());
  LocalizationManager::OnLanguageLoaded() += {this, &LocalizedView::Refresh};
}

void LocalizedView::OnDisable() { LocalizationManager::OnLanguageLoaded() -= {this, &LocalizedView::Refresh}; }

}  // namespace Qor::Localization
