/*
 * Hooks the content packs into the engine: their types enter the registry during the call, while
 * the language storage and the bundles manager are only queued, to start after the first scene,
 * and the hidden menu gets its reload entry.
 */
#include "services/bundles/register.h"

#include "framework/core/hidden_menu_extension.h"
#include "services/bundles/bundles_manager.h"
#include "services/bundles/language_bundle_progress.h"
#include "services/bundles/localization_bundles.h"

namespace Qor {

using namespace AssetBundles;

void RegisterBundles(engine::Registry& registry) {
  registry.Add<BundleLoadingProgress, ImageFromBundle, LanguageBundleProgress, UpdateAssetBundlesButton>();
  registry.AfterFirstScene(&LocalizationBundlesStorage::Init);
  registry.AfterFirstScene(&BundlesManager::StaticAwake);
  Utility::HiddenMenuExtensions::AddUtility("Qor.AssetBundles.BundlesManager.AddReloadBundlesToHiddenMenu",
                                            &BundlesManager::AddReloadBundlesToHiddenMenu);
}

}  // namespace Qor
