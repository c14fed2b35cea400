/*
 * Looks a language up in the settings' list of those that come with the app; `None` gives -1 even
 * if listed.
 */
#include "framework/core/language.h"

#include "framework/core/qor_settings.h"

namespace Languages {

int IndexOfLocalStorage(Language language) {
  const auto& local = Qor::QorSettings::settings().localized_local_storage;
  const auto found = std::ranges::find(local, language);
  return language == Language::None || found == local.end() ? -1 : static_cast<int>(found - local.begin());
}

}  // namespace Languages
