#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/language.h"
#include "services/bundles/load_asset_bundle.h"

namespace Qor::AssetBundles {

/// Null when there is none.
using Manifest = std::shared_ptr<const engine::PackManifest>;

/// Fetches the pack that holds the manifest, in one attempt.
class LoadManifestBundle final : public LoadAssetBundle {
 public:
  explicit LoadManifestBundle(std::string url = GetMainManifestURL());

  static std::string GetMainManifestURL();

  LoadManifestBundle& OnComplete(engine::Callback<Manifest> callback);

 private:
  void OnBundleLoaded(Bundle pack);

  SafeEvent<Manifest> on_manifest_;
};

/// The server's list of packs and their versions. It is cached, and fetched afresh only every few days.
class MainManifest {
 public:
  enum class State { Empty, Unloaded, Loaded, NotFound };

  static constexpr std::string_view timeCheckManifestPref = "MainManifestLastTime";
  static constexpr std::string_view lastManifestCachePref = "MainManifestCacheVersion";

  /// Answers with the load that will call back, or with null after calling back at once. Throws for an empty callback.
  static std::shared_ptr<ILoadable> GetManifest(engine::Callback<Manifest> callback, bool force_up_version = false);
  /// `Empty` also while it loads.
  static State GetState();
  static bool IsEnabledManifestLogic();

  static void BufferManifest(Manifest manifest);
  static void Unload();

  /// If the settings ask for it, offers only the languages that can be had.
  static void UpdateAvailableLanguagesList(Manifest manifest);
  /// The languages that come with the app and then those that have a pack. The names of all other packs are added to
  /// `not_localized_result`.
  static std::optional<std::vector<Languages::Language>> GetAvailableInManifes(
      const Manifest& manifest, std::vector<std::string>* not_localized_result = nullptr);
};

}  // namespace Qor::AssetBundles
