#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/path_info.h"

namespace Qor::Audio {

struct AudioGroupSettings {
  /// Places of the default groups.
  static constexpr int FX = 0, VOICE = 1, MUSIC = 2;

  static void Describe(engine::Fields<AudioGroupSettings>& fields);
  static std::string GetDefaultNameGroup(int index);

  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1;
};

}  // namespace Qor::Audio

namespace Qor {

ENGINE_ENUM(TransitionMethod, int, Default, Tween, None);

/// The resource "ProjectSettings". An empty address means that there is no such page or server.
struct QorSettingsData {
  using Language = Languages::Language;

  static void Describe(engine::Fields<QorSettingsData>& fields);

  /// 1 while `custom_global_assets_version` is unset, and the app's version number while that is 0.
  std::uint32_t global_assets_version() const;
  /// Empty while it is unset.
  std::string global_assets_version_folder() const;

  std::string android_policy_url;
  std::string ios_policy_url;
  std::string android_terms_url;
  std::string ios_terms_url;

  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  Language audio_standard_lang = Language::Russian;
  std::vector<Audio::AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

  bool scene_loader_debug = false;
  float transition_duration = 0.5f;  ///< seconds
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  std::string splash_video_path;
  TransitionMethod transition_method = TransitionMethod::Tween;

  std::vector<Language> available_languages{Language::English, Language::Russian};
  std::vector<Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{"LanguageText/Text", ""};

  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
  std::vector<PathInfo> asssetbundle_pathes;

  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  bool static_awake_initialization = true;
  int resized_capture_hotkey = 293;
  bool locking_capture_aspects = false;

  std::string site_url;
  /// An app's id is appended.
  std::string apple_store_url;
  /// The link service's host, with "{alias}" where the app's alias goes.
  std::string link_service_host;
  std::string data_url;
  std::string data_alternative_url;
  std::string data_folder_url;
  /// Opens the tester menu. While it is empty, nothing does.
  std::string access_code;
};

class QorSettings {
 public:
  /// Loaded on first use; the built-in defaults when the resource is missing.
  static const QorSettingsData& settings();
  /// Reads the resource again.
  static void Init();

  /// For this run.
  static void SetAvailableLanguages(std::vector<Languages::Language> languages);

  static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

  /// A tester's switch.
  static bool isUnlockedProgress();
  static void SetUnlockedProgress(bool unlocked);
  static void AddUnlockProgressToHiddenMenu(engine::Ref<engine::Object> parent);
};

}  // namespace Qor
