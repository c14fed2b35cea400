#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Something heavy, like an atlas page, that is known for the whole run but held in memory only while a scene needs it.
/// It must also load itself when it is used without having been prepared.
class Asset : public Tracked {
 public:
  Asset();

  /// A scene that needs it is about to open: start loading, off the main thread.
  virtual void Prepare() = 0;
  virtual void Release() = 0;
};

using AssetList = std::vector<Ref<Asset>>;

void ReleaseAssetsExcept(const AssetList& needed);

}  // namespace engine
