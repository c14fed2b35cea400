#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

/// The file that the build bakes from one drawing: an index of its pictures, followed by their atlas pages.
namespace engine::sheet {

inline constexpr char kExtension[] = ".pictures";

/// Pictures on a shared page lie this many texels apart on either side, enough for `kSmallerLevels` halvings.
inline constexpr int kPadding = 4;
inline constexpr int kSmallerLevels = 2;

/// Texels from the top left corner.
struct Area {
  glm::ivec2 corner, size;
};

struct Page {
  glm::ivec2 size;
  bool shared = false;                   ///< otherwise it is one large picture, edge to edge
  std::uint64_t offset = 0, length = 0;  ///< of the packed texels, from the end of the index
};

/// Lengths and points are in the drawing's own pixels, y down.
struct Placement {
  glm::vec2 corner, size;
  glm::vec2 pivot;
  glm::vec2 origin;   ///< of the whole drawing
  glm::vec4 borders;  ///< left, top, right, bottom
  float pixels_per_unit = 100;
  bool opaque = false;
  int page = 0;
  Area texels;
};

struct Entry {
  std::string id;  ///< empty for a whole drawing
  Placement placement;
  /// Together with `solid_patches` they cover all that is not transparent, and they do not overlap. Both are empty
  /// when leaving the rest out is not worth it.
  std::vector<Area> patches;
  /// Opaque, and so far inside that filtering at full size reads nothing else.
  std::vector<Area> solid_patches;
};

struct Index {
  std::vector<Page> pages;
  std::vector<Entry> entries;
};

/// Premultiplied, top row first; red is the lowest byte, then green, blue and alpha.
using Texels = std::vector<std::uint32_t>;

// These throw `std::runtime_error` for a file that is damaged or cannot be written.
void Write(const std::filesystem::path& file, Index index, std::span<const Texels> pages);
/// The pages' offsets then count from the start of the file.
Index ReadIndex(const std::filesystem::path& file);
Texels ReadPage(const std::filesystem::path& file, const Page& page);
/// Into room for exactly the page's texels.
void ReadPage(const std::filesystem::path& file, const Page& page, std::span<std::uint32_t> texels);

}  // namespace engine::sheet
