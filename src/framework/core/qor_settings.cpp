/*
 * Holds the project's settings for the run, together with the tester's unlock flag. The first
 * access to `state` calls Init, which fills `container` from the resource or from defaults and
 * passes the static awake setting on to AwakeStatic. Other code reads through the const reference
 * from settings(); the one setter for a setting changes just the copy in memory.
 */
#include "framework/core/qor_settings.h"

#include "engine/core/run.h"
#include "framework/core/awake_static.h"
#include "framework/core/const_settings.h"
#include "framework/core/utils.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor::Audio {

void AudioGroupSettings::Describe(engine::Fields<AudioGroupSettings>& fields) {
  fields.Add("isMusicLike", &AudioGroupSettings::isMusicLike);
  fields.Add("isSoloGroup", &AudioGroupSettings::isSoloGroup);
  fields.Add("volume_multiplier", &AudioGroupSettings::volume_multiplier);
}

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
  constexpr const char* kNames[] = {"FX", "VOICE", "MUSIC"};
  // The range check keeps the index inside the table: 1 gives "VOICE", while 5 gives "Id 5" and -1
  // gives "Id -1".
  return index >= FX && index <= MUSIC ? kNames[index] : fmt::format("Id {}", index);
}

}  // namespace Qor::Audio

namespace Qor {
namespace {

struct State {
  // Init itself goes through `state`, so this relies on the State being reachable while its first
  // use is still under way.
  void OnFirstUse() { QorSettings::Init(); }

  QorSettingsData container;
  // Kept outside `container`, so reading the resource again does not reset it.
  bool isUnlockedProgress = false;
};

engine::PerRun<State> state;

}  // namespace

// A new setting needs an entry here as well as a member in the struct. The names are plain
// strings, so renaming a member does not rename its entry.
void QorSettingsData::Describe(engine::Fields<QorSettingsData>& fields) {
  fields.Add("android_policy_url", &QorSettingsData::android_policy_url);
  fields.Add("ios_policy_url", &QorSettingsData::ios_policy_url);
  fields.Add("android_terms_url", &QorSettingsData::android_terms_url);
  fields.Add("ios_terms_url", &QorSettingsData::ios_terms_url);
  fields.Add("click_btn_sound", &QorSettingsData::click_btn_sound);
  fields.Add("audio_controller_debug", &QorSettingsData::audio_controller_debug);
  fields.Add("audio_standard_lang", &QorSettingsData::audio_standard_lang);
  fields.Add("audio_groups", &QorSettingsData::audio_groups);
  fields.Add("scene_loader_debug", &QorSettingsData::scene_loader_debug);
  fields.Add("transition_duration", &QorSettingsData::transition_duration);
  fields.Add("first_scene_name", &QorSettingsData::first_scene_name);
  fields.Add("video_player_scene_name", &QorSettingsData::video_player_scene_name);
  fields.Add("splash_video_path", &QorSettingsData::splash_video_path);
  fields.Add("transition_method", &QorSettingsData::transition_method);
  fields.Add("available_languages", &QorSettingsData::available_languages);
  fields.Add("localized_local_storage", &QorSettingsData::localized_local_storage);
  fields.Add("locale_text_format", &QorSettingsData::locale_text_format);
  fields.Add("localized_text_path", &QorSettingsData::localized_text_path);
  fields.Add("asset_bundle_storage_enabled", &QorSettingsData::asset_bundle_storage_enabled);
  fields.Add("global_bundle_storage_path", &QorSettingsData::global_bundle_storage_path);
  fields.Add("custom_global_assets_version", &QorSettingsData::custom_global_assets_version);
  fields.Add("asssetbundle_pathes", &QorSettingsData::asssetbundle_pathes);
  fields.Add("experimental_logic", &QorSettingsData::experimental_logic);
  fields.Add("portrait_orientation_only", &QorSettingsData::portrait_orientation_only);
  fields.Add("static_awake_initialization", &QorSettingsData::static_awake_initialization);
  fields.Add("resized_capture_hotkey", &QorSettingsData::resized_capture_hotkey);
  fields.Add("locking_capture_aspects", &QorSettingsData::locking_capture_aspects);
  fields.Add("site_url", &QorSettingsData::site_url);
  fields.Add("apple_store_url", &QorSettingsData::apple_store_url);
  fields.Add("link_service_host", &QorSettingsData::link_service_host);
  fields.Add("data_url", &QorSettingsData::data_url);
  fields.Add("data_alternative_url", &QorSettingsData::data_alternative_url);
  fields.Add("data_folder_url", &QorSettingsData::data_folder_url);
  fields.Add("access_code", &QorSettingsData::access_code);
}

std::uint32_t QorSettingsData::global_assets_version() const {
  // The marker 4294967295 is no real version and must be caught before the value is used as one.
  // Otherwise 0 gives the app's number, and 12 gives 12.
  if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
  return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

std::string QorSettingsData::global_assets_version_folder() const {
  // Tested here as well, because global_assets_version() answers 1 for the marker, which would
  // yield a folder "1". With an empty result, PathInfo::Path leaves the version folder out; a
  // setting of 12 gives "12".
  if (custom_global_assets_version == PathInfo::without_version_folder) return {};
  return std::to_string(global_assets_version());
}

// Init assigns into this same object, so a kept reference sees the new values, but iterators,
// pointers and views into its strings and vectors may be left dangling.
const QorSettingsData& QorSettings::settings() { return state->container; }

void QorSettings::Init() {
  // The argument of `value_or` is evaluated in any case, so the default record is created even
  // when the resource loads.
  state->container =
      engine::LoadRecord<QorSettingsData>("ProjectSettings").value_or(Utils::CreateScriptableAsset<QorSettingsData>());
  // Has to follow the assignment, since it reads the value just loaded. A repeated Init applies
  // the setting anew.
  AwakeStatic::SetEnabled(state->container.static_awake_initialization);
}

void QorSettings::SetAvailableLanguages(std::vector<Languages::Language> languages) {
  // Replaces the list in memory only, so a later Init brings back the one from the resource or the
  // defaults.
  state->container.available_languages = std::move(languages);
}

bool QorSettings::isUnlockedProgress() { return state->isUnlockedProgress; }

void QorSettings::SetUnlockedProgress(bool unlocked) { state->isUnlockedProgress = unlocked; }

void QorSettings::AddUnlockProgressToHiddenMenu(engine::Ref<engine::Object> parent) {
  // The toggle starts from the current flag. Its callback needs no captures, because the flag
  // lives in the per-run state and not in the menu.
  CanvasConstructor::AddToggle(parent, "Unlock progress", isUnlockedProgress(),
                               [](CanvasConstructor::ChangeToggle&, bool on) { SetUnlockedProgress(on); });
}

}  // namespace Qor
