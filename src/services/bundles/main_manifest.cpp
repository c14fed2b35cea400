/*
 * Fetches the server's manifest at most once at a time and shares the answer. `GetManifest`
 * answers at once from the per-run state, joins a load that is under way, or starts one whose
 * cache version comes from a counter kept in the prefs. The loader pulls the manifest out of its
 * pack and hands it to `BufferManifest`, which settles the state, and then to the waiting
 * callbacks. The language functions read a manifest passed to them and match its pack names
 * against the voices' postfix.
 */
#include "services/bundles/main_manifest.h"

#include <algorithm>

#include "engine/core/prefs.h"
#include "engine/core/run.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/qor_debug.h"
#include "framework/core/qor_settings.h"
#include "framework/core/utils.h"
#include "services/bundles/bundles_manager.h"

namespace Qor::AssetBundles {
namespace {

using Languages::Language;

constexpr int kCacheCounterCycle = 15;

// `Empty` means both not asked for and loading, so `loader` is what tells a running load. A forced
// refetch leaves the old `instance` in place until the new answer arrives.
struct Current {
  Manifest instance;
  MainManifest::State manifest_state = MainManifest::State::Empty;
  std::shared_ptr<LoadManifestBundle> loader;
};

engine::PerRun<Current> current;

const PathInfo& VoicesPath() { return BundlesManager::GetBundle(BundlesManager::localizedBundle)->path; }

/// A manifest has no hash to go by. It is cached under this counter instead, which rises when a fresh one is due.
int UpdateCacheCounter(bool forced) {
  // With 3 stored and a fetch due, 4 is stored and returned, and `GetManifest` multiplies the
  // global version by 5. A later run that is not due reads 4 again, gets the same version and so
  // can use the cached copy.
  const int counter = engine::Prefs::GetInt(MainManifest::lastManifestCachePref) % kCacheCounterCycle;
  const int days = BundlesManager::settings()->update_manifest_delay;
  const bool due = current->manifest_state == MainManifest::State::Empty &&
                   (days <= 0 || Utils::HasTimePassed(MainManifest::timeCheckManifestPref, days, true));
  // Without a network the counter must stay as it is, even when forced: a raised one would name a
  // version that the cache does not hold.
  if (engine::Device::Current().reachability == engine::Reachability::None || !(forced || due)) return counter;

  engine::Prefs::SetInt(MainManifest::lastManifestCachePref, counter + 1);
  if (days > 0) Utils::SetCurrentTimeToPref(MainManifest::timeCheckManifestPref);
  return counter + 1;
}

/// "russian.locale" is Russian.
std::optional<Language> LanguageOfPack(std::string_view name) {
  // Only the postfix's length matters here: a 7-character one turns "russian.locale" into
  // "russian". What is left must be a language's whole name, in either case.
  const std::size_t postfix = VoicesPath().postfix.size();
  if (name.size() < postfix) return std::nullopt;
  name.remove_suffix(postfix);
  for (const Language language : engine::ValuesOf<Language>()) {
    if (engine::EqualsIgnoringCase(engine::NameOf(language), name)) return language;
  }
  return std::nullopt;
}

}  // namespace

LoadManifestBundle::LoadManifestBundle(std::string url) : LoadAssetBundle(std::move(url)) {
  // The chain returns the base class, so this is the base's `OnComplete`, which passes the pack.
  // The one declared in this class hides it and passes the manifest.
  AllowUpdateApp(false).AllowRestartAfterError(0).OnComplete({this, &LoadManifestBundle::OnBundleLoaded});
}

std::string LoadManifestBundle::GetMainManifestURL() {
  return PathInfo(VoicesPath().prefix, PathInfo::GetPlatformFolderName()).Path();
}

LoadManifestBundle& LoadManifestBundle::OnComplete(engine::Callback<Manifest> callback) {
  on_manifest_ += std::move(callback);
  return *this;
}

void LoadManifestBundle::OnBundleLoaded(Bundle pack) {
  on_manifest_.InvokeAndClear(pack ? pack->FindManifest() : nullptr);
  // Closed a frame later, after the listeners have run. The assets are kept because
  // `current->instance` goes on using the manifest.
  if (pack) NextFrameCall::Add({engine::WholeRun(), [pack] { pack->Unload(engine::Pack::Assets::Keep); }});
}

std::shared_ptr<ILoadable> MainManifest::GetManifest(engine::Callback<Manifest> callback, bool force_up_version) {
  if (!callback) throw std::invalid_argument("callback");
  if (!force_up_version && (GetState() == State::Loaded || GetState() == State::NotFound)) {
    callback(current->instance);
    return nullptr;
  }
  // A second caller joins the running load, even with `force_up_version`, so there are never two
  // loads at once.
  if (current->loader) {
    current->loader->OnComplete(std::move(callback));
    return current->loader;
  }
  if (!IsEnabledManifestLogic()) {
    current->manifest_state = State::NotFound;
    callback(nullptr);
    return nullptr;
  }

  // Must come before the state is set to `Empty`, since the counter treats that state as the run's
  // first fetch. Otherwise a reload after `Unload` could count as due as well.
  const auto counter = static_cast<std::uint32_t>(UpdateCacheCounter(force_up_version));
  current->manifest_state = State::Empty;
  // The local copy keeps the loader alive if `BufferManifest` clears the shared one before this
  // returns. `BufferManifest` is subscribed ahead of the caller, whose callback may look at the
  // state.
  const auto loader = current->loader = std::make_shared<LoadManifestBundle>();
  loader->OnComplete(&BufferManifest)
      .OnComplete(std::move(callback))
      .SetVersion(QorSettings::settings().global_assets_version() * (counter + 1))
      .SetWaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds)
      .LoadOnZeroScene();
  return loader;
}

MainManifest::State MainManifest::GetState() { return current->manifest_state; }

bool MainManifest::IsEnabledManifestLogic() {
  return QorSettings::AllowedAssetBundles() && !BundlesManager::settings()->Has(ManifestLogic::Disabled);
}

void MainManifest::BufferManifest(Manifest manifest) {
  current->manifest_state = manifest ? State::Loaded : State::NotFound;
  current->instance = std::move(manifest);
  current->loader = nullptr;
}

void MainManifest::Unload() {
  // A load under way is not stopped and will still fill the state. `Unloaded`, unlike `Empty`,
  // makes the next `GetManifest` ask for the same cache version again, unless it is forced.
  current->instance = nullptr;
  current->manifest_state = State::Unloaded;
}

void MainManifest::UpdateAvailableLanguagesList(Manifest manifest) {
  if (!manifest || !BundlesManager::settings()->Has(ManifestLogic::CheckLanguages) || Utils::isEditor()) return;
  // The dereference relies on the null check above, as only a null manifest gives no list.
  QorSettings::SetAvailableLanguages(*GetAvailableInManifes(manifest));
}

std::optional<std::vector<Language>> MainManifest::GetAvailableInManifes(
    const Manifest& manifest, std::vector<std::string>* not_localized_result) {
  if (!manifest) {
    if (engine::Device::Current().debug_build) {
      QorDebugExtensions::Warning(QorDebug::AssetBundles,
                                  "Main Asset Bundle Manifest are not found and added available languages skipped.\n"
                                  "Asset Bundle with main Manifest must be placed: " +
                                      LoadManifestBundle::GetMainManifestURL());
    }
    return std::nullopt;
  }
  // With English built in, a 7-character postfix and the packs "english.locale", "russian.locale"
  // and "sounds", the result is English, Russian. "sounds" is too short for the postfix and goes
  // to `not_localized_result`.
  std::vector<Language> languages = QorSettings::settings().localized_local_storage;
  for (const engine::PackManifest::Entry& pack : manifest->packs) {
    if (const auto language = LanguageOfPack(pack.name)) {
      if (std::ranges::count(languages, *language) == 0) languages.push_back(*language);
    } else if (not_localized_result) {
      not_localized_result->push_back(pack.name);
    }
  }
  return languages;
}

}  // namespace Qor::AssetBundles
