/*
 * Holds one pack in memory and, beside it, the loader for the next one. Settings and one-time
 * listeners live on that loader, which `PrepareLoader` makes on demand, so they can be given
 * before any of the load methods is called. Those methods go through `PrepareLoadAction`, which
 * either answers from memory or subscribes `OnBundleLoaded`; that swaps the packs and drops the
 * loader together with its settings. The scene functions decide when to load and unload by the
 * configured scene names.
 */
#include "services/bundles/managed_bundle.h"

#include "engine/net/pack_cache.h"
#include "framework/core/const_settings.h"
#include "framework/core/qor_settings.h"
#include "framework/localization/languages.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/bundles/bundles_log.h"
#include "services/bundles/bundles_manager.h"

namespace Qor::AssetBundles {
namespace {

using namespace bundles_log;

// Without a slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole address is
// returned.
std::string FileName(const std::string& address) { return address.substr(address.rfind('/') + 1); }

bool LogCached(bool cached) {
  Log("Cached {}", Flag(cached));
  return cached;
}

}  // namespace

std::string ManagedBundle::name() const {
  // The loader's address wins, so after `SetTargetLang` this names the requested language's file
  // and not the current one's.
  if (loader) return FileName(loader->bundle_url());
  return localized ? Languages::GetLanguageName() + path.postfix : FileName(path.postfix);
}

std::string ManagedBundle::GetURL(Language language) const {
  const bool global = versionFolder == globalVersionFolder;
  return path.Path(language, PathInfo::GetPlatformFolderName(),
                   global ? QorSettings::settings().global_assets_version_folder() : versionFolder);
}

std::string ManagedBundle::ToString() const { return GetURL(localized ? Languages::GetLanguage() : Language::None); }

// The next load

LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
  // A failed loader may still be calling its listeners, one of which is asking here, so it cannot serve again itself.
  if (loader && loader->IsSpent()) loader = loader->Renewed();

  if (!loader) {
    // The loader must be stored before `InitHash`. The manifest may answer at once, and
    // `TakeHashFrom` then comes back into `PrepareLoader`, which would start over if it found no
    // loader.
    loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
    InitHash();
  } else if (!url.empty()) {
    loader->SetURL(url);
    InitHash();
  }
  return loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
}

void ManagedBundle::InitHash() {
  const BundlesSettingsData* settings = BundlesManager::settings();
  if (settings && settings->Has(ManifestLogic::CheckHashVersion)) {
    // The answer may come later, and the hash then goes to the loader of that moment. A null
    // manifest sets no hash.
    MainManifest::GetManifest({this, &ManagedBundle::TakeHashFrom});
  } else if (versionFolder == globalVersionFolder) {
    loader->SetGlobalVersion();
  } else {
    loader->SetVersion(ConstSettings::GetVersionNumber(versionFolder));
  }
}

ManagedBundle& ManagedBundle::OnNextLoad(Listener callback) {
  PrepareLoader().OnComplete(std::move(callback));
  return *this;
}

ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const Listener& callback) {
  // Goes to the member directly, since `PrepareLoader` would make a loader just to remove a
  // listener from it.
  if (loader) loader->OnLoadDone -= callback;
  return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(Listener callback) {
  eachLoad += std::move(callback);
  return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
  PrepareLoader().SetWaitNetworkReachable(wait);
  return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
  PrepareLoader().AllowUpdateApp(allow);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allow) {
  return AllowRestartAfterError(allow ? LoadAssetBundle::kDefaultAttempts : 0);
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
  allowRestartAfterErrorAttemts = attempts;
  // Copies the new number to the loader; the field keeps it for the loaders that follow.
  PrepareLoader();
  return *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Language language) {
  // The language is kept only in the loader's address. Once that loader is dropped, the next one
  // goes by the current language again.
  PrepareLoader(GetURL(language));
  return *this;
}

ManagedBundle& ManagedBundle::SetHash(engine::PackHash hash) {
  PrepareLoader().SetHash(hash);
  return *this;
}

ManagedBundle& ManagedBundle::SetHash(const Manifest& manifest) {
  return manifest ? SetHash(manifest->HashOf(name())) : *this;
}

bool ManagedBundle::IsCached() { return LogCached(PrepareLoader().IsCached()); }

bool ManagedBundle::IsCached(Language language, engine::PackHash hash) const {
  return LogCached(engine::pack_cache::Has(GetURL(language), hash));
}

// Loading

std::shared_ptr<LoadAssetBundle> ManagedBundle::PrepareLoadAction(std::string_view kind) {
  // Only the names are compared, so the same file is not fetched again until it has been unloaded.
  if (bundle && engine::EqualsIgnoringCase(bundle->Name(), name())) {
    Log("Already loaded bundle: {}", name());
    // The loader is detached before its listeners run, so one that prepares another load gets a
    // new loader. `eachLoad` is not called, as nothing has arrived.
    if (const auto unneeded = std::exchange(loader, nullptr)) unneeded->OnLoadDone.InvokeAndClear(bundle);
    return nullptr;
  }
  const Listener arrival{this, &ManagedBundle::OnBundleLoaded};
  // Removing it first keeps it subscribed once when loading is requested twice. A second call of
  // `OnBundleLoaded` for the same pack would unload the pack that the first had just stored.
  UnsubscribeNextLoad(arrival).OnNextLoad(arrival);
  Log("Init {} bundle: {}", kind, name());
  return loader;
}

void ManagedBundle::LoadForNextScene() {
  Log("State: {}", Flag(loader && loader->isDone()));
  // `load` is a reference of its own, which keeps the loader alive if `OnBundleLoaded` clears the
  // member during the call.
  if (const auto load = PrepareLoadAction("load for next scene")) load->LoadForNextScene();
}

void ManagedBundle::LoadAsync() {
  if (const auto load = PrepareLoadAction("Async load")) load->LoadAsync();
}

void ManagedBundle::LoadOnZeroScene() {
  if (const auto load = PrepareLoadAction("Zero scene load")) load->LoadOnZeroScene();
}

void ManagedBundle::OnBundleLoaded(Bundle pack) {
  // After a failure the old pack stays in use, and the loader stays too, for `PrepareLoader` to
  // renew once it is spent.
  if (!pack) return Log("OnBundleLoaded is Null");
  Unload(true);
  // Stored before `eachLoad` runs, so that its listeners can already take assets through
  // `TryLoadAsset`.
  bundle = pack;
  eachLoad.Invoke(pack);
  loader = nullptr;
  Log("Loaded in memory {}", pack->Name());
}

void ManagedBundle::AbortLoad() {
  if (const auto running = std::exchange(loader, nullptr)) running->Dispose();
}

void ManagedBundle::Unload(bool unloadAllLoadedObjects) {
  if (!bundle) return;
  Log("Unload from memory {}", bundle->Name());
  // This only reports; the pack is unloaded all the same.
  if (dependentAllScenes) {
    Error("{} is dependent all scenes but you call unload Bundle. You must Load again for use Assets in Bundle",
          bundle->Name());
  }
  using Assets = engine::Pack::Assets;
  std::exchange(bundle, nullptr)->Unload(unloadAllLoadedObjects ? Assets::Unload : Assets::Keep);
}

void ManagedBundle::Dispose() {
  // The load is stopped first, or a pack arriving later would fill `bundle` again. Assets already
  // taken from the pack are kept.
  AbortLoad();
  Unload(false);
}

// Scenes

void ManagedBundle::InitDependentLogic() {
  if (dependentAllScenes) return LoadForNextScene();
  if (dependentScenesArray.empty()) return;
  SceneLoaderBase::AddOffer(shared_from_this());
  // The offer has only just been added, so a transition that is already running is checked here
  // directly.
  if (SceneLoaderBase::IsLoadingLevel() && ScenesList().contains(SceneLoaderBase::GetTargetSceneName())) {
    LoadForNextScene();
  }
}

bool ManagedBundle::IsNeedPrepareLoad() {
  if (dependentAllScenes || !awakePrepare || isLoaded()) return false;
  // A pack that is dropped on other scenes only has to be in the cache beforehand, so it needs no
  // background load once it is there. Others are wanted in memory, cached or not.
  const bool only_for_the_cache = unloadOnOtherScenes && !dependentScenesArray.empty();
  return !only_for_the_cache || !IsCached();
}

OfferReply ManagedBundle::TryShow(const std::string& current, const std::string& target) {
  Log("Check '{}'bundle dependencies for scene {}", name(), target);
  // The work here is a side effect of being asked, and the reply is `Skipped` either way because
  // there is no scene to put in between. With "Gallery" as its only scene, going from "Menu" to
  // "Gallery" loads the pack, and going back unloads it if `unloadOnOtherScenes` is set.
  if (current == target) return OfferReply::Skipped;
  const bool needed = ScenesList().contains(target);
  if (needed && !isLoaded()) LoadForNextScene();
  if (!needed && unloadOnOtherScenes) Unload(false);
  return OfferReply::Skipped;
}

// Assets

bool ManagedBundle::TryLoadAsset(std::string_view asset, engine::Clip& result) const {
  result = bundle ? bundle->FindClip(asset) : engine::Clip{};
  return bool{result};
}

bool ManagedBundle::TryLoadAsset(std::string_view asset, engine::Picture& result) const {
  result = bundle ? bundle->FindPicture(asset) : engine::Picture{};
  return bool{result};
}

bool ManagedBundle::TryLoadAsset(std::string_view asset, std::string& result) const {
  const auto text = bundle ? bundle->FindText(asset) : std::nullopt;
  result = text.value_or("");
  // Goes by presence and not by content, so an asset with an empty text still counts as found.
  return text.has_value();
}

}  // namespace Qor::AssetBundles
