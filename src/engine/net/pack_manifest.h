#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/pack_hash.h"

namespace engine {

/// Which packs a server has, and their versions.
struct PackManifest {
  /// Its name inside the pack that is named after the server's folder.
  static constexpr std::string_view kAssetName = "AssetBundleManifest";

  struct Entry {
    std::string name;
    PackHash hash;
  };

  /// From a line "hash name" for each pack. Throws a `PackError` for anything else.
  static PackManifest Read(std::string_view text);
  std::string Write() const;

  /// Ignores case; zero for a pack that is not listed.
  PackHash HashOf(std::string_view name) const;

  std::vector<Entry> packs;
};

}  // namespace engine
