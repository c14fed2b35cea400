#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/path_info.h"

namespace Qor::AssetBundles {

/// Flags. `CheckLanguages` offers only the languages that have a pack, and `CheckHashVersion` takes the packs' versions
/// from the manifest.
ENGINE_ENUM(ManifestLogic, int, Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6);

class BundleManifestStateExtension {
 public:
  /// Every flag of `valid` is set.
  static bool HasState(ManifestLogic current, ManifestLogic valid) {
    return (static_cast<int>(current) & static_cast<int>(valid)) == static_cast<int>(valid);
  }
};

/// Where one content pack lies, and when it is needed.
struct BundleSettings {
  /// As a version folder: that of the project's settings, and their version too.
  static constexpr std::string_view globalVersionFolder = "gvf";

  static void Describe(engine::Fields<BundleSettings>& fields);

  PathInfo path;
  std::string versionFolder{globalVersionFolder};
  /// 2147483647 for no end.
  int allowRestartAfterErrorAttemts = 3;
  std::vector<std::string> dependentScenesArray;
  /// Loaded by the first transition and never unloaded.
  bool dependentAllScenes = false;
  /// There is one for each language.
  bool localized = false;
  /// Loaded in the background once the start-up scene has gone.
  bool awakePrepare = false;
  bool unloadOnOtherScenes = false;
};

/// The resource "AssetBundlesSettings".
struct BundlesSettingsData {
  static void Describe(engine::Fields<BundlesSettingsData>& fields);

  bool Has(ManifestLogic logic) const { return BundleManifestStateExtension::HasState(manifest_state, logic); }

  ManifestLogic manifest_state = ManifestLogic::Disabled;
  /// Days until the manifest is fetched afresh; at 0 that is done at every start.
  int update_manifest_delay = 7;
  bool debug_mode = false;
  /// The manifest and the sounds wait for a connection instead of giving up.
  bool wait_network_for_sounds = false;
  /// Takes the place of the content server once that has failed.
  std::string global_bundle_storage_alernativePath;
  /// The first holds the voices, and the second all other sounds.
  std::vector<BundleSettings> bundles{{.path{"main", ".locale"}, .localized = true},
                                      {.path{"main", "nonlanguage.locale"}}};
};

}  // namespace Qor::AssetBundles
