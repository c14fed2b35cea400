/*
 * Fills the two sound tables from the game's own folders. General clips are taken once, on
 * construction, and a language's clips at each change, after which `SetReadyLanguage` asks for the
 * texts and tells the listeners.
 */
#include "framework/localization/localization_resources.h"

#include "framework/core/awake_static.h"
#include "framework/core/qor_debug.h"
#include "framework/core/qor_settings.h"
#include "framework/localization/localization_manager.h"

namespace Qor::Localization {

LocalizationResources::LocalizationResources() {
  for (const engine::Clip& clip : engine::Clip::LoadFolder(nonlanguage_path)) AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage(Language required_lang) {
  if (required_lang == loaded_lang) return;
  if (Languages::IsAvailable(required_lang)) return InitLanguageSounds(required_lang);
  QorDebugExtensions::Error(QorDebug::Localization,
                            "Language are not available for project " + engine::NameOf(required_lang));
  // Announces the old language again, without saving it, so that listeners return to it. If none
  // was loaded, nothing is announced.
  SetReadyLanguage(loaded_lang, false);
}

void LocalizationResources::InitLanguageSounds(Language lang) {
  // The old voices must go first: `AddSound` keeps the clip that holds a name, so the previous
  // language would win.
  language_sounds.clear();
  QorDebugExtensions::Log(QorDebug::Localization, "Initialization resources for " + engine::NameOf(lang));
  const std::string folder = fmt::format("{}{}/", multilanguage_path, engine::NameOf(lang));
  for (const engine::Clip& clip : engine::Clip::LoadFolder(folder)) AddSound(clip, language_sounds);
  SetReadyLanguage(lang, true);
}

void InitLocalization::Init() {
  AwakeStatic::Done();
  // The storage test also makes a second call leave the first storage, and its language, in place.
  if (QorSettings::AllowedAssetBundles() || LocalizationManager::storage()) return;
  LocalizationManager::Initialize(std::make_shared<LocalizationResources>(), Languages::Language::None);
}

}  // namespace Qor::Localization
