/*
 * Holds the storage of voices and the table of texts for the current run, and passes lookups on to
 * them. A change of language goes to the storage, which calls back into `InitLanguageText` once
 * its clips are in place. That asks for a load whose outcome reaches `ResultLoadTextHandler`,
 * where a good table replaces the old one. Voices and texts can therefore change at different
 * moments, and lookups cope with either being absent.
 */
#include "framework/localization/localization_manager.h"

#include "engine/core/run.h"
#include "framework/core/qor_debug.h"
#include "framework/core/qor_settings.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/localization/localization_storage.h"

namespace Qor {
namespace {

using Languages::Language;
using Localization::LocalizationStorage;

// Both start out null: the storage until one is installed, the table until a load succeeds or one
// is set.
struct State {
  LocalizationManager::TextTable localization_text;
  LocalizationManager::Storage storage;
};

engine::PerRun<State> state;

void LogError(std::string_view message) { QorDebugExtensions::Error(QorDebug::Localization, message); }

void LogTooEarly(std::string_view attempt, std::string_view name) {
  LogError(fmt::format("You try to {} [{}] early. {}", attempt, name, LocalizationManager::earlyTryMessage));
}

bool HasTextFiles() { return QorSettings::settings().locale_text_format != TextFormat::none; }

}  // namespace

void LocalizationManager::Initialize(Storage storage_handler, Language target) {
  // The storage has to be installed first: `InitLanguage` can announce the language, and a
  // listener that then asks this class for a sound or the language must find it.
  SetStorage(storage_handler);
  if (target == Language::None) {
    storage_handler->InitLanguage();
  } else {
    storage_handler->InitLanguage(target);
  }
}

LocalizationManager::Storage LocalizationManager::storage() { return state->storage; }

void LocalizationManager::SetStorage(Storage storage) { state->storage = std::move(storage); }

Language LocalizationManager::GetLanguage() {
  // Before there is a storage, a view that is enabled early still gets a language to show.
  return state->storage ? state->storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::SetLanguage(Language lang) {
  // Without a storage the request is dropped, not remembered. The local pointer keeps the storage
  // alive through the call, even if a listener installs another.
  if (const Storage installed = storage()) installed->InitLanguage(lang);
}

SafeEvent<Language>& LocalizationManager::OnLanguageLoaded() { return LocalizationStorage::OnLanguageLoaded(); }

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
  if (state->localization_text) return state->localization_text->Get(key, defValue);
  // Being early is an error only when the settings name a text format. Without text files
  // `defValue` is the regular answer and nothing is logged.
  if (HasTextFiles()) LogTooEarly("get the string", key);
  return std::string(defValue);
}

LocalizationManager::TextTable LocalizationManager::localization_text() { return state->localization_text; }

void LocalizationManager::SetLocalizationText(TextTable table) { state->localization_text = std::move(table); }

Language LocalizationManager::loaded_text_lang() {
  return state->localization_text ? state->localization_text->loaded_lang : Language::None;
}

void LocalizationManager::InitLanguageText(Language lang) {
  // The comparison is with the table in place, not with a load still under way.
  if (!HasTextFiles() || loaded_text_lang() == lang) return;
  const QorSettingsData& settings = QorSettings::settings();
  std::make_shared<Localization::LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                   &ResultLoadTextHandler, lang)
      ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(TextTable result, bool successfully, Language lang) {
  if (successfully) {
    // The stamp goes on before the table goes in, because `InitLanguageText` relies on it to skip
    // a language that is already there.
    result->loaded_lang = lang;
    SetLocalizationText(std::move(result));
    return;
  }
  // This test ends the chain of fallbacks. With English as the main language, a failed French load
  // asks for English, while a failed English load leaves only the warning.
  if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
  QorDebugExtensions::Warning(QorDebug::Localization, "Text file for " + engine::NameOf(lang) + " not found !");
}

std::string_view LocalizationManager::FileExtension(TextFormat format) {
  // Empty for a format that is neither, which `CheckTextFile` takes as having no files to check.
  return IsJson(format) ? ".json" : IsXml(format) ? ".xml" : "";
}

engine::Clip LocalizationManager::GetSound(std::string_view name) {
  engine::Clip clip;
  if (!state->storage) {
    // The order of the two lookups lets a voice of the current language hide a general clip of the
    // same name.
    LogTooEarly("get the AudioClip", name);
  } else if (!state->storage->TryGetSoundLang(name, clip) && !state->storage->TryGetSoundNonLang(name, clip)) {
    LogError(fmt::format("Sound [{}] not found!", name));
  }
  return clip;
}

void LocalizationManager::AddSound(const engine::Clip& clip, bool multilanguage) {
  if (!clip) return LogError("You try to add the NULL AudioClip");
  if (!state->storage) return LogTooEarly("add the AudioClip", clip.Name());
  // Only the chosen table is searched for a clash, so one name may be in both. A multilanguage
  // clip lasts until `LocalizationResources` next changes the language and clears that table.
  LocalizationStorage::AddSound(clip,
                                multilanguage ? state->storage->language_sounds : state->storage->nonlanguage_sounds);
}

}  // namespace Qor
