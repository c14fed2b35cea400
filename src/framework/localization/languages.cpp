#include "framework/localization/languages.h"

#include <algorithm>

#include "engine/core/prefs.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/qor_debug.h"
#include "framework/core/qor_settings.h"
#include "framework/core/utils.h"
#include "framework/localization/localization_manager.h"

namespace Languages {

using engine::SystemLanguage;
using Qor::LocalizationManager;
using Qor::QorDebug;
using Qor::QorDebugExtensions;

const std::vector<Language>& available_languages() { return Qor::QorSettings::settings().available_languages; }

bool IsAvailable(Language language) { return std::ranges::count(available_languages(), language) > 0; }

Language GetMainLanguage() {
  // The test for an empty list also protects `front()` below.
  if (available_languages().empty() || IsAvailable(Language::English)) return Language::English;
  return available_languages().front();
}

Language DetectLanguage(bool checkAvailable) {
  const auto saved = static_cast<Language>(engine::Prefs::GetInt(settings_lang_pref));
  // A saved language that has since left the list is passed over, and detection starts afresh.
  if (saved != Language::None && IsAvailable(saved)) return saved;

  const Language system = GetSystemLanguage();
  if (!checkAvailable || IsAvailable(system)) return system;
  const Language stand_in = GetOverrideLanguage(system);
  // With English and Russian available, a Ukrainian device gets Russian. With English and French,
  // Russian is missing too, so it gets English.
  return IsAvailable(stand_in) ? stand_in : GetMainLanguage();
}

Language GetOSLanguage() {
  const engine::Device& device = engine::Device::Current();
  // Here the engine does not know the language, so its name is looked up from the device's own
  // code, with English for a name that matches nothing.
  if (device.Language() == SystemLanguage::Unknown && device.platform == engine::Platform::Android) {
    return Qor::Utils::ToEnum(engine::LanguageNameInEnglish(device.language), Language::English);
  }
  // The cast needs `Language` and `SystemLanguage` to share their numbers, and so does the cast
  // back in `FinlterNotSupported`.
  return FinlterNotSupported(static_cast<Language>(device.Language()));
}

Language GetSystemLanguage() {
  const Language language = GetOSLanguage();
  QorDebugExtensions::Log(QorDebug::Localization, "Device language is " + engine::NameOf(language));
  return language;
}

Language GetOverrideLanguage(Language language) {
  using enum Language;
  const bool neighbour =
      language == Belarusian || language == Latvian || language == Lithuanian || language == Ukrainian;
  return neighbour ? Russian : language;
}

Language FinlterNotSupported(Language language) {
  switch (static_cast<SystemLanguage>(language)) {
    case SystemLanguage::Catalan:
      return Language::Spanish;
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return Language::Chinese;
    default:
      return language;
  }
}

bool IsMuslim() {
  using enum Language;
  const Language language = GetOSLanguage();
  return language == Arabic || language == Indonesian || language == Turkish || language == Kazakh;
}

Language GetLanguage() { return LocalizationManager::GetLanguage(); }

std::string GetLanguageName() { return engine::NameOf(GetLanguage()); }

void SetLanguage(Language language) {
  QorDebugExtensions::Log(QorDebug::Localization, "SetLanguage: " + engine::NameOf(language));
  LocalizationManager::SetLanguage(language);
}

void SetLanguageByName(std::string_view name) {
  const auto found = std::ranges::find(available_languages(), name, &engine::NameOf<Language>);
  if (found != available_languages().end()) SetLanguage(*found);
}

Language GetNextLanguage() {
  const std::vector<Language>& all = available_languages();
  const Language current = GetLanguage();
  auto place = std::ranges::find(all, current);
  // Also covers an empty list, so `front()` below has an element to return. From the last of
  // English, French, German the next is English.
  if (place == all.end()) return current;
  return ++place == all.end() ? all.front() : *place;
}

void SaveSetting(Language language) {
  // Stores the enum's number, which `DetectLanguage` casts back: renumbering `Language` would
  // change the choices already saved.
  engine::Prefs::SetInt(settings_lang_pref, static_cast<int>(language));
  Qor::NextFrameCall::SavePrefs();
}

Qor::SafeEvent<Language>& OnLangChange() { return LocalizationManager::OnLanguageLoaded(); }

}  // namespace Languages
