/*
 * Serves the assets of a content pack and caches what it makes of them. Clips and pictures are
 * made on first use and kept in maps keyed by the address of their asset, so those addresses must
 * hold until `Unload` empties the maps and the archive together. `ClipsLoad::Run` fills the same
 * clip cache a few assets at a time, then collects from it. Text and manifests are made anew for
 * each call.
 */
#include "engine/net/pack.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run.h"

namespace engine {

std::shared_ptr<Pack> Pack::Load(const std::filesystem::path& file) {
  try {
    std::error_code error;
    const auto zip = ReadFile(file, kLargestFile, error);
    if (error == std::errc::no_such_file_or_directory) throw PackError("there is no such file");
    if (!zip) throw PackError(error.message());
    return std::make_shared<Pack>(PackArchive::Read(*zip));
  } catch (const PackError& error) {
    // What `PackArchive::Read` throws ends here too.
    log::Error("cannot load the content pack {}: {}", file.string(), error.what());
    return nullptr;
  }
}

Pack::Pack(PackArchive archive) : archive_(std::move(archive)) {}

Clip Pack::FindClip(std::string_view name) {
  const PackAsset* asset = archive_.Find(AssetKind::Clip, name);
  return asset ? ClipOf(*asset) : Clip{};
}

Picture Pack::FindPicture(std::string_view name) {
  const PackAsset* asset = archive_.Find(AssetKind::Picture, name);
  if (!asset) return {};
  const auto [known, is_new] = pictures_.try_emplace(asset);
  if (!is_new) return known->second;
  // A damaged picture stays in the map as an empty one, so it is decoded and logged once.
  if (auto bitmap = Bitmap::Decode(asset->bytes)) {
    known->second = Picture(std::make_shared<WritableTexture>(std::move(*bitmap)));
  } else {
    log::Error("{}: the picture \"{}\" is damaged", Name(), asset->name);
  }
  return known->second;
}

std::optional<std::string> Pack::FindText(std::string_view name) const {
  const PackAsset* asset = archive_.Find(AssetKind::Text, name);
  return asset ? std::optional(asset->bytes) : std::nullopt;
}

std::shared_ptr<const PackManifest> Pack::FindManifest(std::string_view name) const {
  const PackAsset* asset = archive_.Find(AssetKind::Manifest, name);
  try {
    return asset ? std::make_shared<PackManifest>(PackManifest::Read(asset->bytes)) : nullptr;
  } catch (const PackError& error) {
    log::Error("{}: {}", Name(), error.what());
    return nullptr;
  }
}

std::vector<Clip> Pack::LoadAllClips() {
  std::vector<Clip> clips;
  for (const PackAsset& asset : archive_.assets) {
    if (Clip clip = ClipOf(asset)) clips.push_back(std::move(clip));
  }
  return clips;
}

std::shared_ptr<ClipsLoad> Pack::LoadAllClipsAsync() {
  const auto load = std::make_shared<ClipsLoad>();
  // The pack must be owned by a `shared_ptr`, or `shared_from_this` throws.
  StartRoutine(WholeRun(), ClipsLoad::Run(load, shared_from_this()));
  return load;
}

void Pack::Unload(Assets assets) {
  if (assets == Assets::Unload) {
    for (const auto& [asset, clip] : clips_) clip.Unload();
  }
  clips_.clear();
  pictures_.clear();
  archive_.assets = {};
}

Clip Pack::ClipOf(const PackAsset& asset) {
  if (asset.kind != AssetKind::Clip) return {};
  const auto [known, is_new] = clips_.try_emplace(&asset);
  if (is_new) known->second = Clip::FromBytes(asset.name, asset.bytes);
  return known->second;
}

Routine ClipsLoad::Run(std::shared_ptr<ClipsLoad> load, std::shared_ptr<Pack> pack) {
  constexpr std::size_t kAssetsPerFrame = 8;
  const std::vector<PackAsset>& assets = pack->archive_.assets;  // an unload empties it
  // Lets the caller have the load, and listen to it, before even an empty pack is done.
  co_await NextFrame{};
  // The size is read afresh after each wait, so an unload ends the loop and the load is done
  // without clips.
  for (std::size_t done = 0; done < assets.size();) {
    pack->ClipOf(assets[done++]);
    // Assets of other kinds count too. Of 20, it waits after 8 and 16, with progress 0.4 and 0.8;
    // after the last there is no wait.
    if (done % kAssetsPerFrame != 0 || done == assets.size()) continue;
    load->progress_ = static_cast<float>(done) / static_cast<float>(assets.size());
    co_await NextFrame{};
  }
  load->clips = pack->LoadAllClips();
  load->progress_ = 1;
  load->on_done.RaiseGuarded("the end of loading clips");
}

}  // namespace engine
