#pragma once

#include "framework/localization/localization_storage.h"

namespace Qor::Localization {

/// The clips that come with the game. Only their names are read here; a file is first opened when it is played.
class LocalizationResources final : public LocalizationStorage {
 public:
  /// Holds a folder for each language, like "English".
  static constexpr std::string_view multilanguage_path = "Sounds/MultiLanguage/";
  static constexpr std::string_view nonlanguage_path = "Sounds/NonLanguage/";

  LocalizationResources();

  void InitLanguage() override { InitLanguage(Languages::DetectLanguage(true)); }
  void InitLanguage(Language required_lang) override;

 private:
  void InitLanguageSounds(Language lang);
};

class InitLocalization {
 public:
  /// Installs a `LocalizationResources`, unless the clips come in content packs or there is a storage already.
  static void Init();
};

}  // namespace Qor::Localization
