/*
 * Looks up clips by name and carries out the last steps of a language change. Subclasses fill the
 * tables and then call `SetReadyLanguage`, which leads through `LocalizationManager` to the texts
 * and ends with the event.
 */
#include "framework/localization/localization_storage.h"

#include <stdexcept>

#include "engine/core/run.h"
#include "engine/core/text.h"
#include "framework/core/qor_debug.h"
#include "framework/localization/localization_manager.h"

namespace Qor::Localization {
namespace {

using Languages::Language;

engine::PerRun<SafeEvent<Language>> on_language_loaded;

bool Find(const LocalizationStorage::Sounds& table, std::string_view name, engine::Clip& clip) {
  const auto found = table.find(engine::ToLower(name));
  // A miss clears `clip` as well, so a caller is not left with the result of an earlier lookup.
  clip = found == table.end() ? engine::Clip{} : found->second;
  return found != table.end();
}

}  // namespace

SafeEvent<Language>& LocalizationStorage::OnLanguageLoaded() { return *on_language_loaded; }

Language LocalizationStorage::GetLoadedLang() const {
  return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, engine::Clip& clip) const {
  return Find(language_sounds, name, clip);
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, engine::Clip& clip) const {
  return Find(nonlanguage_sounds, name, clip) || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(const engine::Clip& clip, Sounds& table) {
  // Names are compared in lower case, so "Click" and "click" clash, and the first one stays.
  if (table.try_emplace(engine::ToLower(clip.Name()), clip).second) return;
  QorDebugExtensions::Exception(QorDebug::Localization, "Can't add sound [" + clip.Name() + "]",
                                std::runtime_error("another clip has that name"));
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
  loaded_lang = lang;
  // Reached with `None` when an unavailable language is asked for before any was ready.
  if (lang == Language::None) return;
  // The texts are requested before the event, so that those which load at once are there when
  // listeners refresh. `loaded_lang` is set earlier still, for listeners that ask which language
  // it is.
  LocalizationManager::InitLanguageText(lang);
  if (save) Languages::SaveSetting(lang);
  OnLanguageLoaded().Invoke(lang);
}

}  // namespace Qor::Localization
