#pragma once

#include "engine/scene/object.h"
#include "services/bundles/managed_bundle.h"

namespace Qor::AssetBundles {

/// Owns the configured content packs. There are none unless the project's settings switch packs on.
class BundlesManager {
 public:
  static constexpr int localizedBundle = 0;
  static constexpr int nonLocalizedBundle = 1;

  /// Null while packs are off.
  static const BundlesSettingsData* settings();

  static int CountBundles();
  /// Empty when there is no such pack.
  static engine::Ref<ManagedBundle> GetBundle(int index);
  static engine::Ref<ManagedBundle> GetBundle(std::string_view postfix);

  static void LoadForNextScene(int index, ManagedBundle::Listener completed);
  static void LoadAsync(int index, ManagedBundle::Listener completed);

  static void StaticAwake();
  /// Ties the packs to their scenes, and has the background loads follow the start-up scene.
  static void PrepareLoaders(Manifest);

  /// Fetches a fresh manifest first.
  static void UpdateAndReloadAllBundles();
  static void ReloadAllBundlesAndScene();
  /// Does nothing without a manifest.
  static void ReloadAllBundlesAndScene(Manifest manifest);
  static void AddReloadBundlesToHiddenMenu(engine::Ref<engine::Object> parent);
};

}  // namespace Qor::AssetBundles
