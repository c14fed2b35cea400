#include "tools/bake/raster.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kCell = 48;
constexpr int kSmallestPatchedArea = 400 * 400;
constexpr float kLargestPatchedShare = 0.85f;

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

/// Counts what filtering can reach from inside the cell.
bool HasInk(const Raster& raster, Area cell) {
  return !AllTexels(raster, Grown(cell, engine::sheet::kPadding, raster.size), [](auto texel) { return texel == 0; });
}

std::vector<Area> InkedRuns(const Raster& raster, int top) {
  std::vector<Area> runs;
  for (int left = 0; left < raster.size.x; left += kCell) {
    const Area cell = Grown({{left, top}, {kCell, kCell}}, 0, raster.size);
    if (!HasInk(raster, cell)) continue;
    if (!runs.empty() && runs.back().corner.x + runs.back().size.x == left) {
      runs.back().size.x += cell.size.x;
    } else {
      runs.push_back(cell);
    }
  }
  return runs;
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

std::vector<Area> PatchesOf(const Raster& raster) {
  if (AreaOf(raster.size) < kSmallestPatchedArea) return {};
  std::vector<Area> patches;
  int covered = 0;
  for (int top = 0; top < raster.size.y; top += kCell) {
    for (const Area& run : InkedRuns(raster, top)) {
      covered += AreaOf(run.size);
      const auto above = std::ranges::find_if(patches, [&](const Area& patch) {
        return patch.corner + glm::ivec2{0, patch.size.y} == run.corner && patch.size.x == run.size.x;
      });
      if (above == patches.end()) {
        patches.push_back(run);
      } else {
        above->size.y += run.size.y;
      }
    }
  }
  if (static_cast<float>(covered) > kLargestPatchedShare * static_cast<float>(AreaOf(raster.size))) return {};
  return patches;
}

}  // namespace bake
