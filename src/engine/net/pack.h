#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/job.h"
#include "engine/core/routine.h"
#include "engine/net/pack_archive.h"
#include "engine/net/pack_manifest.h"
#include "engine/render/picture.h"

namespace engine {

class Pack;

/// The sound clips of a pack on their way into memory.
class ClipsLoad : public Job {
 public:
  /// Whole once it is done; empty if the pack was unloaded meanwhile.
  std::vector<Clip> clips;

 private:
  friend class Pack;

  static Routine Run(std::shared_ptr<ClipsLoad> load, std::shared_ptr<Pack> pack);
};

/// A content pack in memory. Assets are found by kind and name, ignoring case; asking twice gives the same one.
class Pack : public std::enable_shared_from_this<Pack> {
 public:
  /// What `Unload` does with the clips that have been handed out. A picture lives until its last user lets go.
  enum class Assets { Keep, Unload };

  /// Logs an error and is null when the file is missing or damaged.
  static std::shared_ptr<Pack> Load(const std::filesystem::path& file);
  explicit Pack(PackArchive archive);

  /// As it was built: "english.locale".
  const std::string& Name() const { return archive_.name; }

  // Each is empty when there is no such asset, and when it is damaged, which is also logged.
  Clip FindClip(std::string_view name);
  Picture FindPicture(std::string_view name);
  std::optional<std::string> FindText(std::string_view name) const;
  /// It stays good whatever becomes of the pack.
  std::shared_ptr<const PackManifest> FindManifest(std::string_view name = PackManifest::kAssetName) const;

  std::vector<Clip> LoadAllClips();
  /// A fixed number each frame.
  std::shared_ptr<ClipsLoad> LoadAllClipsAsync();

  /// From now on it has no assets.
  void Unload(Assets assets);

 private:
  friend class ClipsLoad;

  /// Empty for an asset of another kind.
  Clip ClipOf(const PackAsset& asset);

  PackArchive archive_;
  std::map<const PackAsset*, Clip> clips_;
  std::map<const PackAsset*, Picture> pictures_;
};

}  // namespace engine
