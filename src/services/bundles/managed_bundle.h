#pragma once

#include <limits>

#include "services/bundles/bundles_settings.h"
#include "services/bundles/main_manifest.h"

namespace Qor::AssetBundles {

/// One configured content pack: at most one version of it in memory, and at most one on its way. As an offer it has
/// transitions load it for the scenes that need it. Make it with `std::make_shared`.
///
///     pack->OnNextLoad({this, &Gallery::Fill}).LoadAsync();
class ManagedBundle final : public BundleSettings,
                            public ISceneOffer,
                            public engine::Tracked,
                            public std::enable_shared_from_this<ManagedBundle> {
 public:
  using Language = Languages::Language;
  using Listener = engine::Callback<Bundle>;

  explicit ManagedBundle(BundleSettings settings = {}) : BundleSettings(std::move(settings)) {}
  explicit ManagedBundle(PathInfo path) : BundleSettings{.path = std::move(path)} {}

  bool operator==(const ManagedBundle& other) const { return path == other.path; }
  std::size_t GetHashCode() const { return std::hash<PathInfo>{}(path); }

  bool isLoaded() const { return bundle != nullptr; }
  const Bundle& loadedBundle() const { return bundle; }
  float progress() const { return loader ? loader->progress() : isLoaded() ? 1 : 0; }
  bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
  bool isInfinityAttemptsRestartAfterError() const {
    return allowRestartAfterErrorAttemts == std::numeric_limits<int>::max();
  }

  /// Of the file that it is loading, or would load.
  std::string name() const;
  std::string GetURL(Language language = Language::None) const;
  /// The address for the current language.
  std::string ToString() const;

  // The next load. All of these make its loader if need be; the loader's settings last until a pack has arrived.

  LoadAssetBundle& PrepareLoader(const std::string& url = {});
  std::shared_ptr<ILoadable> GetLoader() { return PrepareLoader().shared_from_this(); }
  /// Calls back once, with null if the load fails.
  ManagedBundle& OnNextLoad(Listener callback);
  ManagedBundle& WaitNetworkReachable(bool wait);
  ManagedBundle& AllowUpdateApp(bool allow);
  /// These two also count for later loads.
  ManagedBundle& AllowRestartAfterError(bool allow);
  ManagedBundle& AllowRestartAfterError(int attempts);
  ManagedBundle& SetTargetLang(Language language);
  engine::PackHash GetHash() { return PrepareLoader().GetHash(); }
  ManagedBundle& SetHash(engine::PackHash hash);
  ManagedBundle& SetHash(const Manifest& manifest);
  bool IsCached();

  bool IsCached(Language language, engine::PackHash hash) const;
  ManagedBundle& UnsubscribeNextLoad(const Listener& callback);
  /// Calls back whenever a pack has arrived.
  ManagedBundle& OnEachLoad(Listener callback);

  [[deprecated("use OnNextLoad")]] ManagedBundle& OnComplete(Listener callback) { return OnNextLoad(callback); }
  [[deprecated("use UnsubscribeNextLoad")]] ManagedBundle& Unsubscripted(const Listener& callback) {
    return UnsubscribeNextLoad(callback);
  }

  // Loading. A pack that is in memory already goes to the listeners at once.

  void LoadForNextScene();
  void LoadAsync();
  void LoadOnZeroScene();
  /// Its listeners never hear of it.
  void AbortLoad();
  void Unload(bool unloadAllLoadedObjects);
  void Dispose();

  /// At start-up: has it loaded for the scenes that need it.
  void InitDependentLogic();
  /// It should be loaded in the background.
  bool IsNeedPrepareLoad();

  /// False, with an empty result, when the pack is not loaded or has no such asset.
  bool TryLoadAsset(std::string_view asset, engine::Clip& result) const;
  bool TryLoadAsset(std::string_view asset, engine::Picture& result) const;
  bool TryLoadAsset(std::string_view asset, std::string& result) const;

  bool IsEmpty() const override { return dependentAllScenes || dependentScenesArray.empty(); }
  bool IsValid() const override { return true; }
  int priority() const override { return 500; }
  OfferReply TryShow(const std::string& current, const std::string& target) override;
  SceneNames ScenesList() const override { return {dependentScenesArray.begin(), dependentScenesArray.end()}; }
  std::string OfferScene() const override { return name(); }

 private:
  void InitHash();
  void TakeHashFrom(Manifest manifest) { SetHash(manifest); }
  /// The loader to start, or null when there is nothing to load.
  std::shared_ptr<LoadAssetBundle> PrepareLoadAction(std::string_view kind);
  void OnBundleLoaded(Bundle pack);

  Bundle bundle;
  std::shared_ptr<LoadAssetBundle> loader;
  SafeEvent<Bundle> eachLoad;
};

}  // namespace Qor::AssetBundles
