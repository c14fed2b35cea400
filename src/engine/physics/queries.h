#pragma once

#include <optional>
#include <vector>

#include "engine/content/project.h"
#include "engine/physics/collider.h"

/// These see every enabled collider, triggers too, where it stands at the moment of the call. All is in world space.
namespace engine::physics {

/// Nearest in z first; the older first among equals.
std::vector<Ref<Collider>> CollidersAt(Vec2 point, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> CollidersWithin(Vec2 center, float radius, LayerMask layers = LayerMask::All());
/// The first of `CollidersAt`, or empty.
Ref<Collider> ColliderAt(Vec2 point, LayerMask layers = LayerMask::All());

struct LineHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance = 0;
};

/// The first collider on the way. One that contains the start is met at distance 0.
std::optional<LineHit> FirstOnLine(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All());
/// The same from the middle of a collider, which is itself passed over.
std::optional<LineHit> FirstOnRay(const Collider& from, Vec2 direction, float length,
                                  LayerMask layers = LayerMask::All());

}  // namespace engine::physics
