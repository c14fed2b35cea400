#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "engine/scene/object.h"

namespace engine {

/// Who may lie under a finger, front to back. `StandIn` is what a phone would show over the game, like an advert.
ENGINE_ENUM(HitLayer, int, DebugGui, StandIn, Ui, World);

struct Hit {
  HitLayer layer = HitLayer::World;
  /// Empty for a source that has no objects and only covers the point.
  Ref<Object> object;
};

/// Knows what one module has on the screen. Implement it on something `Tracked`.
class HitSource {
 public:
  /// Its frontmost object under a screen point, an empty `Ref` to cover the point without one, or else nothing.
  virtual std::optional<Ref<Object>> HitAt(Vec2 point) = 0;

 protected:
  ~HitSource() = default;
};

/// The one answer to "what is under the finger?", shared by the UI's pointer events, colliders' hooks and gestures.
namespace picking {

/// It is asked for as long as it lives. Within a layer, the source added last is in front.
void AddSource(HitLayer layer, Ref<HitSource> source);

/// The frontmost hit under a screen point, among the layers from `first` backwards.
std::optional<Hit> At(Vec2 point, HitLayer first = HitLayer::DebugGui);

/// Something lies there in front of the world.
bool IsOverUi(Vec2 point);

}  // namespace picking
}  // namespace engine
