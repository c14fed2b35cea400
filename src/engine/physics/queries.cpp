/*
 * Answers where colliders stand by going through all members of the current space, so the cost
 * grows with their number. Point queries are disc queries of radius 0. Both line queries share
 * First, which needs a direction of length 1 so that distances come out in world units.
 */
#include "engine/physics/queries.h"

#include "engine/physics/space.h"

namespace engine::physics {
namespace {

bool IsAmong(const Space::Member& member, LayerMask layers) {
  // Volumes are left out, whatever their layer.
  return !member.volume && layers.Contains(member.collider->Layer());
}

std::optional<LineHit> First(Vec2 from, Vec2 direction, float length, LayerMask layers, const Collider* passed_over) {
  std::optional<LineHit> first;
  for (const Space::Member& member : Space::Current().Members()) {
    if (!IsAmong(member, layers) || member.collider == passed_over) continue;
    for (const Convex& piece : member.collider->Placed().pieces) {
      const auto distance = piece.DistanceAlong(from, direction);
      // At equal distance the earlier member stays, and a hit at exactly the full length still
      // counts.
      if (!distance || *distance > length || (first && *distance >= first->distance)) continue;
      first = {member.collider, from + direction * *distance, *distance};
    }
  }
  return first;
}

}  // namespace

// A disc without size still finds something, because touching counts.
std::vector<Ref<Collider>> CollidersAt(Vec2 point, LayerMask layers) { return CollidersWithin(point, 0, layers); }

std::vector<Ref<Collider>> CollidersWithin(Vec2 center, float radius, LayerMask layers) {
  const Convex disc = Convex::Disc(center, radius);
  std::vector<Ref<Collider>> found;
  for (const Space::Member& member : Space::Current().Members()) {
    if (IsAmong(member, layers) && member.collider->Placed().Overlaps(disc)) found.emplace_back(member.collider);
  }
  // Stable, so that colliders at the same z keep the order of the members.
  std::ranges::stable_sort(found, {}, [](const Ref<Collider>& collider) { return collider->GetObject().Position().z; });
  return found;
}

Ref<Collider> ColliderAt(Vec2 point, LayerMask layers) {
  const auto found = CollidersAt(point, layers);
  return found.empty() ? nullptr : found.front();
}

std::optional<LineHit> FirstOnLine(Vec2 from, Vec2 to, LayerMask layers) {
  return First(from, Normalized(to - from), glm::distance(from, to), layers, nullptr);
}

std::optional<LineHit> FirstOnRay(const Collider& from, Vec2 direction, float length, LayerMask layers) {
  return First(from.Bounds().Center(), Normalized(direction), length, layers, &from);
}

}  // namespace engine::physics
