#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

namespace engine {

class PackError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

ENGINE_ENUM(AssetKind, int, Clip, Picture, Text, Manifest);

struct PackAsset {
  AssetKind kind = AssetKind::Text;
  std::string name;  ///< only ever a key, never a path
  std::string bytes;
};

/// A content pack as it is stored: a zip file with the entry "name" and an entry "Kind/name" for each asset.
struct PackArchive {
  /// Unpacks and checks every entry. Throws a `PackError` for anything but a whole and sound pack.
  static PackArchive Read(std::string_view zip);
  /// Equal archives give equal bytes. Throws a `PackError` when two assets of a kind share a name.
  std::string Write() const;

  /// Ignores case; null when there is none.
  const PackAsset* Find(AssetKind kind, std::string_view asset_name) const;

  std::string name;
  std::vector<PackAsset> assets;
};

}  // namespace engine
