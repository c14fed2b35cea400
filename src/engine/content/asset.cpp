/*
 * Lists each asset as it is constructed; a release first drops entries whose asset is gone, then
 * releases those not in the given list.
 */
#include "engine/content/asset.h"

#include <algorithm>

#include "engine/core/run.h"

namespace engine {
namespace {

PerRun<AssetList> all_assets;

}  // namespace

Asset::Asset() { all_assets->emplace_back(this); }

void ReleaseAssetsExcept(const AssetList& needed) {
  std::erase_if(*all_assets, [](const Ref<Asset>& asset) { return !asset; });
  for (const Ref<Asset>& asset : *all_assets) {
    if (std::find(needed.begin(), needed.end(), asset) == needed.end()) asset->Release();
  }
}

}  // namespace engine
