#include "tools/bake/raster.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kCell = 16;
/// How far, in texels of the full size, filtering the smallest level reads from where it samples: a texel and a half
/// of that level.
constexpr int kSmallestLevelReach = 3 << (engine::sheet::kSmallerLevels - 1);
constexpr int kSmallestPatchedArea = 96 * 96;
constexpr float kLargestPatchedShare = 0.85f;
/// Opaque parts are worth cutting out of a picture that covers more than that, as what they hide need not be drawn.
constexpr float kSmallestSolidShare = 0.25f;

int AreaOf(glm::ivec2 size) { return size.x * size.y; }

template <class Test>
bool AllTexels(const Raster& raster, Area area, Test test) {
  for (int y = area.corner.y; y < area.corner.y + area.size.y; ++y) {
    for (int x = area.corner.x; x < area.corner.x + area.size.x; ++x) {
      if (!test(raster.At(x, y))) return false;
    }
  }
  return true;
}

/// What a cell of a picture holds, as far as filtering at full size can reach from inside it.
enum class Fill { Clear, Mixed, Solid };

Fill FillOf(const Raster& raster, Area cell) {
  if (AllTexels(raster, Grown(cell, kSmallestLevelReach, raster.size), [](auto texel) { return texel == 0; }))
    return Fill::Clear;
  // A texel beyond the edge repeats the edge, on the page as on the device.
  return IsOpaque(raster, Grown(cell, 1, raster.size)) ? Fill::Solid : Fill::Mixed;
}

/// Neighbouring cells of one row, of one fill each, Clear left out.
std::vector<std::pair<Area, Fill>> RunsOf(const Raster& raster, int top) {
  std::vector<std::pair<Area, Fill>> runs;
  for (int left = 0; left < raster.size.x; left += kCell) {
    const Area cell = Grown({{left, top}, {kCell, kCell}}, 0, raster.size);
    const Fill fill = FillOf(raster, cell);
    if (fill == Fill::Clear) continue;
    if (!runs.empty() && runs.back().second == fill && runs.back().first.corner.x + runs.back().first.size.x == left) {
      runs.back().first.size.x += cell.size.x;
    } else {
      runs.push_back({cell, fill});
    }
  }
  return runs;
}

/// Joins each run to a patch of the same width that ends right above it.
void Add(std::vector<Area>& patches, const Area& run) {
  const auto above = std::ranges::find_if(patches, [&](const Area& patch) {
    return patch.corner + glm::ivec2{0, patch.size.y} == run.corner && patch.size.x == run.size.x;
  });
  if (above == patches.end()) {
    patches.push_back(run);
  } else {
    above->size.y += run.size.y;
  }
}

}  // namespace

std::optional<Area> InkOf(const Raster& raster) {
  glm::ivec2 first = raster.size, last{-1};
  for (int y = 0; y < raster.size.y; ++y) {
    for (int x = 0; x < raster.size.x; ++x) {
      if (raster.At(x, y) == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return std::nullopt;
  return Area{first, last - first + 1};
}

bool IsOpaque(const Raster& raster, Area area) {
  return AllTexels(raster, area, [](auto texel) { return texel >> 24 == 0xFF; });
}

Area Grown(Area area, int margin, glm::ivec2 limit) {
  const glm::ivec2 corner = glm::max(area.corner - margin, 0);
  return {corner, glm::min(area.corner + area.size + margin, limit) - corner};
}

Raster Cropped(const Raster& raster, Area area) {
  Raster cropped(area.size);
  for (int y = 0; y < area.size.y; ++y) {
    for (int x = 0; x < area.size.x; ++x) cropped.At(x, y) = raster.At(area.corner.x + x, area.corner.y + y);
  }
  return cropped;
}

void Paste(const Raster& raster, Raster& page, glm::ivec2 corner, int padding) {
  for (int y = -padding; y < raster.size.y + padding; ++y) {
    for (int x = -padding; x < raster.size.x + padding; ++x) {
      page.At(corner.x + x, corner.y + y) =
          raster.At(std::clamp(x, 0, raster.size.x - 1), std::clamp(y, 0, raster.size.y - 1));
    }
  }
}

Patches PatchesOf(const Raster& raster) {
  if (AreaOf(raster.size) < kSmallestPatchedArea) return {};
  Patches patches;
  int covered = 0, solid = 0;
  for (int top = 0; top < raster.size.y; top += kCell) {
    for (const auto& [run, fill] : RunsOf(raster, top)) {
      covered += AreaOf(run.size);
      if (fill == Fill::Solid) solid += AreaOf(run.size);
      Add(fill == Fill::Solid ? patches.solid : patches.mixed, run);
    }
  }
  const float whole = static_cast<float>(AreaOf(raster.size));
  if (static_cast<float>(covered) > kLargestPatchedShare * whole &&
      static_cast<float>(solid) < kSmallestSolidShare * whole)
    return {};
  return patches;
}

}  // namespace bake
