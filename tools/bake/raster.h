#pragma once

#include <optional>
#include <vector>

#include "engine/render/sheet/sheet.h"

namespace bake {

using engine::sheet::Area;

struct Raster {
  explicit Raster(glm::ivec2 size = {}) : size(size), texels(static_cast<std::size_t>(size.x * size.y)) {}

  std::uint32_t& At(int x, int y) { return texels[static_cast<std::size_t>(y * size.x + x)]; }
  std::uint32_t At(int x, int y) const { return texels[static_cast<std::size_t>(y * size.x + x)]; }

  glm::ivec2 size;
  engine::sheet::Texels texels;
};

/// The smallest area that holds all that is not transparent; none when there is nothing.
std::optional<Area> InkOf(const Raster& raster);
bool IsOpaque(const Raster& raster, Area area);

/// `area` and `margin` texels round it, as far as they lie inside `limit`.
Area Grown(Area area, int margin, glm::ivec2 limit);
Raster Cropped(const Raster& raster, Area area);

/// Repeats the edge texels `padding` times outwards, so that filtering never picks up a neighbour.
void Paste(const Raster& raster, Raster& page, glm::ivec2 corner, int padding);

/// Rectangles that together cover the ink of a large picture that is largely empty or largely opaque; otherwise none.
struct Patches {
  std::vector<Area> mixed;
  /// Opaque, as far as filtering at full size reaches from inside.
  std::vector<Area> solid;
};
Patches PatchesOf(const Raster& raster);

}  // namespace bake
