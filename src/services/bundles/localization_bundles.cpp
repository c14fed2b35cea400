/*
 * Fills the sound tables from two packs: one with the voices of the chosen language, one with the
 * remaining sounds. The constructor waits for the manifest, whose arrival starts the second pack
 * and picks the first language. From `InitLanguage` a voice pack goes through `OnLanguagePack` and
 * `LoadAudioAsync` to `BufferClips`, which marks the language ready. `target_lang` is the language
 * wanted and `loaded_lang` the last one made ready; they differ while a change is under way.
 */
#include "services/bundles/localization_bundles.h"

#include "framework/core/awake_static.h"
#include "framework/core/qor_debug.h"
#include "framework/core/qor_settings.h"
#include "framework/core/utils.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/loadable_async_operation.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/bundles/bundles_manager.h"

namespace Qor::AssetBundles {
namespace {

using Languages::Language;

ManagedBundle& Voices() { return *BundlesManager::GetBundle(BundlesManager::localizedBundle); }
bool WaitsForNetwork() { return BundlesManager::settings()->wait_network_for_sounds; }
bool HasManifest() { return MainManifest::GetState() == MainManifest::State::Loaded; }
void LogError(std::string_view message) { QorDebugExtensions::Error(QorDebug::Localization, message); }

}  // namespace

LocalizationBundles::LocalizationBundles() {
  MainManifest::GetManifest({this, &LocalizationBundles::InitMainManifest});
}

void LocalizationBundles::InitMainManifest(Manifest manifest) {
  // `InitNonLanguage` hears of every load of this pack, `ReportMissingSounds` of the next alone.
  BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)
      ->OnEachLoad({this, &LocalizationBundles::InitNonLanguage})
      .OnNextLoad(&ReportMissingSounds)
      .WaitNetworkReachable(WaitsForNetwork())
      .LoadOnZeroScene();
  // Must come before `InitLanguage`, which checks the wanted language against this list.
  MainManifest::UpdateAvailableLanguagesList(manifest);
  InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

Language LocalizationBundles::GetLoadedLang() const {
  return target_lang == Language::None ? Languages::DetectLanguage(true) : target_lang;
}

bool LocalizationBundles::IsLanguageReady() const {
  return target_lang == loaded_lang && !clips_replaced_ && LocalizationStorage::IsLanguageReady();
}

void LocalizationBundles::InitLanguage(Language required_lang) {
  if (required_lang == target_lang) return;
  if (target_lang != Language::None) Voices().AbortLoad();

  // Without a manifest it is not known which packs exist, so the language is tried as it is. With
  // one, a missing language gives way to the loaded one, or to the main one if nothing is loaded
  // yet.
  if (HasManifest() && !Languages::IsAvailable(required_lang)) {
    const Language main = Languages::GetMainLanguage();
    if (loaded_lang == Language::None && required_lang == main) {
      return LogError("Initialization language are skipped because " + engine::NameOf(main) + " bundles not found.");
    }
    required_lang = loaded_lang == Language::None ? main : loaded_lang;
  }
  SetTarget(required_lang);
  // Going back to the loaded language needs no load, unless `clips_replaced_` says that another
  // language's pack has arrived in the meantime.
  if (target_lang != loaded_lang || clips_replaced_) LoadTargetPack();
}

void LocalizationBundles::SetTarget(Language language) {
  target_lang = language;
  OnTargetChanged(language);
}

void LocalizationBundles::LoadTargetPack() {
  // Without a manifest, a language other than the main one may simply have no pack; then neither
  // retries nor a request to update the app make sense.
  const bool must_exist = HasManifest() || target_lang == Languages::GetMainLanguage();
  Voices()
      .SetTargetLang(target_lang)
      .OnNextLoad({this, &LocalizationBundles::OnLanguagePack})
      .AllowRestartAfterError(must_exist)
      .AllowUpdateApp(must_exist)
      .WaitNetworkReachable(WaitsForNetwork())
      .LoadOnZeroScene();
}

void LocalizationBundles::OnLanguagePack(Bundle pack) {
  if (!pack) return OnLanguagePackFailed();
  clips_replaced_ = true;
  LoadAudioAsync(*pack, target_lang);
}

void LocalizationBundles::OnLanguagePackFailed() {
  if (BundlesManager::settings()->debug_mode) {
    QorDebugExtensions::Warning(QorDebug::Localization, "InitLanguage failure - AssetBundle is null!");
  }
  const Language main = Languages::GetMainLanguage();
  if (loaded_lang != Language::None) {
    Voices().AbortLoad();
    clips_replaced_ = false;
    SetTarget(loaded_lang);
    SetReadyLanguage(loaded_lang, false);  // the menu's mark goes back, so that the other flag can be tapped again
  } else if (target_lang == main) {
    SetReadyLanguage(main, false);
  } else {
    // With the target cleared, `InitLanguage` does not abort the load that is just reporting its
    // failure. If the main language fails too, the branch above ends the chain.
    target_lang = Language::None;
    InitLanguage(main);
  }
}

void LocalizationBundles::ReportMissingSounds(Bundle pack) {
  if (!pack) LogError("InitNonLanguage failure - AssetBundle is null!");
}

void LocalizationBundles::LoadAudioAsync(engine::Pack& pack, Language language) {
  const bool needed_now = language == Language::None || loaded_lang == Language::None;
  // In the editor, play can begin in a scene other than the start-up one; sounds still missing
  // there are loaded before returning rather than with the next scene.
  if (Utils::isEditor() && needed_now && !SceneLoaderBase::IsSceneActive(SceneLoaderBase::zero_scene)) {
    return BufferClips(pack.LoadAllClips(), language);
  }
  const std::shared_ptr<engine::ClipsLoad> load = pack.LoadAllClipsAsync();
  LoadableExtensions::OnComplete(load, {this, [this, &clips = load->clips, language] { BufferClips(clips, language); }})
      ->LoadForNextScene();
}

void LocalizationBundles::BufferClips(const std::vector<engine::Clip>& clips, Language language) {
  const bool localized = language != Language::None;
  if (localized && language != target_lang) return;  // the player has chosen again meanwhile

  if (clips.empty()) {
    LogError(fmt::format("{} AssetBundle have no AudioClips", localized ? "Localized" : "Non-Localized"));
  } else {
    Sounds& table = localized ? language_sounds : nonlanguage_sounds;
    // Cleared only when there are clips to take their place, so an empty pack leaves the old table
    // standing.
    table.clear();
    for (const engine::Clip& clip : clips) AddSound(clip, table);
  }
  if (!localized) return;
  clips_replaced_ = false;
  SetReadyLanguage(language, true);
}

void LocalizationBundles::LanguageBundleFreeMemory() {
  // The table goes before the pack it was filled from, so that no entry outlives its clips.
  language_sounds.clear();
  Voices().Unload(true);
  loaded_lang = Language::None;
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
  return language == Language::None ? "" : Voices().path.Path(language);
}

void LocalizationBundlesStorage::Init() {
  AwakeStatic::Done();
  if (!QorSettings::AllowedAssetBundles()) return;
  LocalizationManager::Initialize(std::make_shared<LocalizationBundles>(), Language::None);
}

}  // namespace Qor::AssetBundles
