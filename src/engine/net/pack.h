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
#include "engine/net/pack_archive.h"
#include "engine/net/pack_manifest.h"

namespace engine {

/// The sound clips of a pack on their way into memory.
class ClipsLoad : public Job {
 public:
  /// Whole once it is done; empty if the pack was unloaded meanwhile.
  std::vector<Clip> clips;
};

/// A content pack in memory. Assets are found by kind and name, ignoring case; asking twice gives the same one.
class Pack : public std::enable_shared_from_this<Pack> {
 public:
  /// What `Unload` does with the assets that have been handed out.
  enum class Assets { Keep, Unload };

  /// Logs an error and is null when the file is missing or damaged.
  static std::shared_ptr<Pack> Load(const std::filesystem::path& file);
  explicit Pack(PackArchive archive);

  /// As it was built: "english.locale".
  const std::string& Name() const { return archive_.name; }

  // Each is empty when there is no such asset, and when it is damaged, which is also logged.
  Clip FindClip(std::string_view name);
  std::optional<std::string> FindText(std::string_view name) const;
  /// It stays good whatever becomes of the pack.
  std::shared_ptr<const PackManifest> FindManifest(std::string_view name = PackManifest::kAssetName) const;

  std::vector<Clip> LoadAllClips();
  /// A fixed number each frame.
  std::shared_ptr<ClipsLoad> LoadAllClipsAsync();

  /// From now on it has no assets.
  void Unload(Assets assets);

 private:
  PackArchive archive_;
  std::map<const PackAsset*, Clip> clips_;
};

}  // namespace engine
