#pragma once

#include "engine/core/event.h"
#include "framework/localization/localization_storage.h"
#include "services/bundles/main_manifest.h"

namespace Qor::AssetBundles {

/// Takes the voices from the current language's pack, and all other sounds from a second one. A language becomes the
/// target at once, and is loaded when its clips are in; the main language stands in for a first one that has no pack.
class LocalizationBundles final : public Localization::LocalizationStorage {
 public:
  /// Starts both packs as soon as the manifest has answered.
  LocalizationBundles();

  void InitLanguage() override {}
  void InitLanguage(Language required_lang) override;
  /// The target.
  Language GetLoadedLang() const override;
  bool IsLanguageReady() const override;

  void LanguageBundleFreeMemory();
  [[deprecated("use ManagedBundle::GetURL")]] static std::string GetLangBundlePath(Language language);

  engine::Event<Language> OnTargetChanged;

 private:
  void InitMainManifest(Manifest manifest);
  void SetTarget(Language language);
  void LoadTargetPack();

  void OnLanguagePack(Bundle pack);
  void OnLanguagePackFailed();
  void InitNonLanguage(Bundle pack) { LoadAudioAsync(*pack, Language::None); }
  static void ReportMissingSounds(Bundle pack);

  /// `language` is `None` for the sounds of no language.
  void LoadAudioAsync(engine::Pack& pack, Language language);
  void BufferClips(const std::vector<engine::Clip>& clips, Language language);

  Language target_lang = Language::None;
  /// Another language's pack has pushed out the loaded one's clips, and its own are not in yet.
  bool clips_replaced_ = false;
};

class LocalizationBundlesStorage {
 public:
  /// Installs a `LocalizationBundles` if content packs are on.
  static void Init();
};

}  // namespace Qor::AssetBundles
