// A content pack arrives from a server or from the cache. Whatever its bytes, reading it gives a sound pack or a
// PackError, and a pack that was read writes back to one that reads the same.

#include "engine/net/pack_archive.h"
#include "engine/net/pack_manifest.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

NUBBA_FUZZ_INPUT(bytes) {
  PackArchive pack;
  try {
    pack = PackArchive::Read(bytes);
  } catch (const PackError&) {
    return;
  }
  for (const PackAsset& asset : pack.assets) {
    if (asset.kind != AssetKind::Manifest) continue;
    try {
      PackManifest::Read(asset.bytes);
    } catch (const PackError&) {
    }
  }

  std::string written;
  try {
    written = pack.Write();
  } catch (const PackError&) {
    return;  // two assets of a kind share a name, which only a pack made elsewhere has
  }
  const PackArchive again = PackArchive::Read(written);
  Expect(again.name == pack.name && again.assets.size() == pack.assets.size(), "a pack reads back whole");
  for (std::size_t i = 0; i < pack.assets.size(); ++i) {
    const PackAsset &before = pack.assets[i], &after = again.assets[i];
    Expect(before.kind == after.kind && before.name == after.name && before.bytes == after.bytes,
           "each asset reads back as it was");
  }
}
