#pragma once

#include <filesystem>
#include <string>

#include "engine/net/pack_archive.h"
#include "engine/net/pack_manifest.h"

// These need no run, and throw a `PackError` that names the file at fault.
namespace engine {

/// The files in and below `folder`, each named without its folders and extension: .ogg is a clip, .png and .jpg are
/// pictures, and .txt, .json and .xml are texts. Other files are passed over.
PackArchive GatherPack(std::string name, const std::filesystem::path& folder);

/// Writes each pack into `folder` under its name, and then the manifest's pack under `manifest_name`, by default the
/// folder's own name. The result is what a server offers.
PackManifest PublishPacks(const std::vector<PackArchive>& packs, const std::filesystem::path& folder,
                          std::string manifest_name = {});

}  // namespace engine
