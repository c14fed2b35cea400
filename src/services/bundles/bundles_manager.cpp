/*
 * Keeps one `ManagedBundle` for each configured pack in a state that lasts for the run, and starts
 * their loads. `StaticAwake` asks for the manifest, whose arrival lets `PrepareLoaders` set the
 * packs up and wait for the start-up scene to unload. From then on `PrepareNext` loads packs in
 * the background, each finished load starting the next. An update asks for a new manifest, then
 * reloads the loaded packs together with the scene.
 */
#include "services/bundles/bundles_manager.h"

#include "engine/core/run.h"
#include "engine/scene/scenes.h"
#include "framework/core/awake_static.h"
#include "framework/core/qor_debug.h"
#include "framework/core/qor_settings.h"
#include "framework/core/utils.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor::AssetBundles {
namespace {

struct State {
  State() {
    if (!QorSettings::AllowedAssetBundles()) return;
    settings = engine::LoadRecord<BundlesSettingsData>("AssetBundlesSettings")
                   .value_or(Utils::CreateScriptableAsset<BundlesSettingsData>());
    QorDebugExtensions::SetEnabled(QorDebug::AssetBundles, settings->debug_mode);
    for (const BundleSettings& pack : settings->bundles) bundles.push_back(std::make_shared<ManagedBundle>(pack));
  }

  // Stays empty while packs are off, and `bundles` with it, so the lookups below find nothing.
  std::optional<BundlesSettingsData> settings;
  std::vector<std::shared_ptr<ManagedBundle>> bundles;
  std::size_t prepareNowIndex = 0;
};

engine::PerRun<State> state;

/// One at a time.
void PrepareNext(Bundle = nullptr) {
  while (state->prepareNowIndex < state->bundles.size()) {
    // The index moves on before the load starts, because `PrepareNext` is also the listener that
    // goes on from it. It ignores the pack it is handed, so a failed load does not stop the rest.
    ManagedBundle& pack = *state->bundles[state->prepareNowIndex++];
    if (pack.IsNeedPrepareLoad()) return pack.OnNextLoad(&PrepareNext).LoadAsync();
  }
}

void OnSceneUnloaded(engine::Scene& scene) {
  if (scene.BuildIndex() != 0) return;
  // One unload of scene 0 is enough: staying subscribed would run this again whenever that scene
  // is left.
  engine::scenes::OnUnloaded() -= &OnSceneUnloaded;
  PrepareNext();
}

}  // namespace

const BundlesSettingsData* BundlesManager::settings() { return state->settings ? &*state->settings : nullptr; }

int BundlesManager::CountBundles() { return static_cast<int>(state->bundles.size()); }

engine::Ref<ManagedBundle> BundlesManager::GetBundle(int index) {
  return index >= 0 && index < CountBundles() ? state->bundles[static_cast<std::size_t>(index)].get() : nullptr;
}

engine::Ref<ManagedBundle> BundlesManager::GetBundle(std::string_view postfix) {
  for (const auto& pack : state->bundles) {
    if (pack->path.postfix == postfix) return pack.get();
  }
  return {};
}

void BundlesManager::LoadForNextScene(int index, ManagedBundle::Listener completed) {
  if (const auto pack = GetBundle(index)) pack->OnNextLoad(std::move(completed)).LoadForNextScene();
}

void BundlesManager::LoadAsync(int index, ManagedBundle::Listener completed) {
  if (const auto pack = GetBundle(index)) pack->OnNextLoad(std::move(completed)).LoadAsync();
}

void BundlesManager::StaticAwake() {
  AwakeStatic::Done();
  if (QorSettings::AllowedAssetBundles()) MainManifest::GetManifest(&PrepareLoaders);
}

void BundlesManager::PrepareLoaders(Manifest) {
  for (const auto& pack : state->bundles) pack->InitDependentLogic();
  engine::scenes::OnUnloaded() += &OnSceneUnloaded;
}

void BundlesManager::UpdateAndReloadAllBundles() {
  MainManifest::GetManifest(&MainManifest::UpdateAvailableLanguagesList, true);
  // The cast picks the overload that takes the manifest, and so does nothing if none could be had.
  MainManifest::GetManifest(static_cast<void (*)(Manifest)>(&ReloadAllBundlesAndScene));
}

void BundlesManager::ReloadAllBundlesAndScene() {
  for (const auto& pack : state->bundles) {
    if (!pack->isLoaded()) continue;
    // By its settings, a pack marked for all scenes is never unloaded. The mark is therefore
    // lifted just for the `Unload` call and put back before the new load is requested.
    const bool needed_everywhere = std::exchange(pack->dependentAllScenes, false);
    pack->Unload(false);
    pack->dependentAllScenes = needed_everywhere;
    pack->LoadForNextScene();
  }
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName());
}

void BundlesManager::ReloadAllBundlesAndScene(Manifest manifest) {
  if (manifest) ReloadAllBundlesAndScene();
}

void BundlesManager::AddReloadBundlesToHiddenMenu(engine::Ref<engine::Object> parent) {
  CanvasConstructor::AddButton(parent, "Update bundles", &UpdateAndReloadAllBundles);
}

}  // namespace Qor::AssetBundles
