// The server's list of packs. Whatever its text, reading it gives a manifest or a PackError, and a manifest that was
// read writes back to one that reads the same.

#include "engine/net/pack_archive.h"
#include "engine/net/pack_manifest.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

NUBBA_FUZZ_INPUT(bytes) {
  PackManifest manifest;
  try {
    manifest = PackManifest::Read(bytes);
  } catch (const PackError&) {
    return;
  }
  const PackManifest again = PackManifest::Read(manifest.Write());
  Expect(again.packs.size() == manifest.packs.size(), "a manifest reads back whole");
  for (std::size_t i = 0; i < manifest.packs.size(); ++i) {
    const PackManifest::Entry &before = manifest.packs[i], &after = again.packs[i];
    Expect(before.name == after.name && before.hash == after.hash, "each entry reads back as it was");
  }
}
