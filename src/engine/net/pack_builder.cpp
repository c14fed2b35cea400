/*
 * Builds packs from folders of files and publishes them with a manifest of their hashes.
 * `GatherPack` makes an archive in memory; `PublishPacks` writes each archive under its name and
 * lists the hash of the bytes written. The manifest is itself published as a pack, and last, so a
 * pack that fails leaves the manifest already in the folder untouched.
 */
#include "engine/net/pack_builder.h"

#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<AssetKind> KindOf(const fs::path& file) {
  const std::string extension = ToLower(file.extension().string());
  if (extension == ".ogg") return AssetKind::Clip;
  if (extension == ".png" || extension == ".jpg") return AssetKind::Picture;
  if (extension == ".txt" || extension == ".json" || extension == ".xml") return AssetKind::Text;
  return std::nullopt;
}

PackHash Publish(const PackArchive& pack, const fs::path& folder) {
  if (pack.name.empty() || pack.name.starts_with('.') || pack.name.find_first_of("/\n") != std::string::npos) {
    throw PackError(fmt::format("\"{}\" cannot be a pack's name; use a plain file name", pack.name));
  }
  const std::string zip = pack.Write();
  if (const auto error = WriteFileAtomically(folder / pack.name, zip)) {
    throw PackError(fmt::format("cannot write {}: {}", (folder / pack.name).string(), error.message()));
  }
  return PackHash::Of(zip);
}

}  // namespace

PackArchive GatherPack(std::string name, const fs::path& folder) {
  std::error_code error;
  const fs::recursive_directory_iterator entries(folder, error);
  if (error) throw PackError(fmt::format("cannot read {}: {}", folder.string(), error.message()));

  PackArchive pack{std::move(name)};
  // The set sorts the paths, so the pack's bytes and hash do not depend on the order in which the
  // folder is read.
  for (const fs::path& file : std::set<fs::path>(begin(entries), end(entries))) {
    const auto kind = KindOf(file);
    if (!kind) continue;
    auto bytes = ReadFile(file);
    if (!bytes) throw PackError(fmt::format("cannot read {}", file.string()));
    // Subfolders are lost: "a/click.ogg" and "b/click.ogg" both become the clip "click", which
    // `Write` then refuses.
    pack.assets.push_back({*kind, file.stem().string(), std::move(*bytes)});
  }
  return pack;
}

PackManifest PublishPacks(const std::vector<PackArchive>& packs, const fs::path& folder, std::string manifest_name) {
  // The empty last part makes "out/packs" and "out/packs/" both give "packs".
  if (manifest_name.empty()) manifest_name = (fs::absolute(folder) / "").lexically_normal().parent_path().filename();

  PackManifest manifest;
  for (const PackArchive& pack : packs) {
    // A zero hash stands for a name that is not listed yet.
    if (pack.name == manifest_name || !manifest.HashOf(pack.name).IsZero()) {
      throw PackError(fmt::format("two packs are named {}", pack.name));
    }
    manifest.packs.push_back({pack.name, Publish(pack, folder)});
  }
  Publish({manifest_name, {{AssetKind::Manifest, std::string(PackManifest::kAssetName), manifest.Write()}}}, folder);
  return manifest;
}

}  // namespace engine
