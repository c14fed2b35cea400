/*
 * Finds what lies under a screen point by asking the registered sources, layer by layer from the
 * front, until one answers. Sources that are gone are skipped, and dropped when another is added
 * to their layer.
 */
#include "engine/input/picking.h"

#include <array>
#include <ranges>
#include <vector>

#include "engine/core/run.h"

namespace engine::picking {
namespace {

constexpr int kLayers = static_cast<int>(HitLayer::World) + 1;

PerRun<std::array<std::vector<Ref<HitSource>>, kLayers>> sources;

std::optional<Hit> FirstHit(Vec2 point, HitLayer first, HitLayer last) {
  for (int layer = static_cast<int>(first); layer <= static_cast<int>(last); ++layer) {
    for (const Ref<HitSource>& source : (*sources)[layer] | std::views::reverse) {
      if (!source) continue;
      // An empty object is still a hit and hides what is behind it.
      if (const auto object = source->HitAt(point)) return Hit{static_cast<HitLayer>(layer), *object};
    }
  }
  return std::nullopt;
}

}  // namespace

void AddSource(HitLayer layer, Ref<HitSource> source) {
  auto& list = (*sources)[static_cast<int>(layer)];
  // Adding a source again moves it to the front.
  std::erase_if(list, [&](const Ref<HitSource>& other) { return !other || other == source; });
  list.push_back(source);
}

std::optional<Hit> At(Vec2 point, HitLayer first) { return FirstHit(point, first, HitLayer::World); }

bool IsOverUi(Vec2 point) { return FirstHit(point, HitLayer::DebugGui, HitLayer::Ui).has_value(); }

}  // namespace engine::picking
