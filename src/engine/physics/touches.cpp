/*
 * Finds the collider that shows at a screen point, and passes a pointer's press to the listeners
 * on the object it hit. Start registers one instance per run, both as picking's source for the
 * world layer and for the pointer phase. The object is chosen when the pointer goes down and kept
 * until the release, so a pointer that slides off still reports to it.
 */
#include "engine/physics/touches.h"

#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/input/input.h"
#include "engine/physics/space.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

const Collider* NearestThrough(const Camera& camera, Vec2 pixel) {
  const Collider* nearest = nullptr;
  float nearest_z = 0;
  for (const Space::Member& member : Space::Current().Members()) {
    const Collider& collider = *member.collider;
    const float z = collider.GetObject().Position().z;
    // The lowest z wins, and of equal ones the first in the list: with z of 3, 1 and 1, the second
    // is kept.
    if (member.volume || !camera.layers.Contains(collider.Layer()) || (nearest && z >= nearest_z)) continue;
    if (camera.perspective && z < camera.GetObject().Position().z) continue;
    // With perspective one pixel meets different points at different depths, so it is projected
    // anew onto each collider's own plane.
    if (!collider.Contains(Vec2(camera.ScreenToPlane(pixel, z)))) continue;
    nearest = &collider;
    nearest_z = z;
  }
  return nearest;
}

}  // namespace

void Touches::Start() {
  static PerRun<Touches> touches;
  picking::AddSource(HitLayer::World, &*touches);
  OnPhase(Phase::Pointer) += {&*touches, &Touches::FollowPointer};
}

std::optional<Ref<Object>> Touches::HitAt(Vec2 point) {
  const auto cameras = Camera::All();
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if ((*camera)->target) continue;
    if (const Collider* collider = NearestThrough(**camera, point)) return &collider->GetObject();
    if ((*camera)->clear) break;  // it has painted over what the earlier ones showed
  }
  return std::nullopt;
}

void Touches::FollowPointer() {
  if (input::PointerWentDown()) {
    const auto hit = picking::At(input::PointerPosition());
    pressed_ = hit && hit->layer == HitLayer::World ? hit->object : nullptr;
    Tell("OnPress", &PressListener::OnPress);
  } else if (input::PointerIsHeld()) {
    Tell("OnPressHeld", &PressListener::OnPressHeld);
  } else {
    // Tell reads `pressed_`, so it is emptied afterwards. While the pointer stays up this branch
    // runs again and tells nobody.
    Tell("OnPressEnd", &PressListener::OnPressEnd);
    pressed_ = nullptr;
  }
}

void Touches::Tell(std::string_view what, void (PressListener::*hook)()) const {
  if (!pressed_) return;
  TellListeners<PressListener>(*pressed_, what, [&](PressListener& listener) {
    if (dynamic_cast<Component&>(listener).IsRunning()) (listener.*hook)();
  });
}

}  // namespace engine
