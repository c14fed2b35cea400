#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/clip.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_text.h"

namespace Qor::Localization {
class LocalizationStorage;
}

namespace Qor {

/// The current language, its texts by key and its voices by name. The voices are there once the first scene has woken,
/// and the texts once the first transition has run.
class LocalizationManager {
 public:
  using Language = Languages::Language;
  using Storage = std::shared_ptr<Localization::LocalizationStorage>;
  using TextTable = std::shared_ptr<Localization::LocalizationText>;

  static constexpr std::string_view earlyTryMessage =
      "Resources are still being analyzed. Everything should be ready during the transition from the initialization "
      "scene.";

  /// With `None`, the storage picks the language.
  static void Initialize(Storage storage_handler, Language target);
  static Storage storage();
  static void SetStorage(Storage storage);

  static Language GetLanguage();
  static void SetLanguage(Language lang);
  /// Its voices are in place, and so are its texts unless they come from the web or with the first transition.
  static SafeEvent<Language>& OnLanguageLoaded();

  // Texts

  /// A missing key is logged only when `defValue` is empty.
  static std::string GetString(std::string_view key, std::string_view defValue = Localization::LocalizationText::empty);

  static TextTable localization_text();
  static void SetLocalizationText(TextTable table);
  static Language loaded_text_lang();

  /// The present texts stay until the new ones have loaded. The main language stands in for one that fails.
  static void InitLanguageText(Language lang);
  static void ResultLoadTextHandler(TextTable result, bool successfully, Language lang);
  /// With its dot.
  static std::string_view FileExtension(TextFormat format);

  // Sounds

  /// In any case, and first among the current language's. Logs an error and is empty when there is none.
  static engine::Clip GetSound(std::string_view name);
  static void AddSound(const engine::Clip& clip, bool multilanguage);
};

}  // namespace Qor
