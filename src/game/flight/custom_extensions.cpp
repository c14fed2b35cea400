/*
 * Offers random draws, sign flips of a local scale and a bounds-checked child lookup as static
 * helpers.
 */
#include "game/flight/custom_extensions.h"

#include "engine/core/chance.h"

namespace QorStudio {
namespace {

void Flip(engine::Object& transform, int axis, bool flip) {
  engine::Vec3 scale = transform.LocalScale();
  // Sets the sign and keeps the size, so repeating a call changes nothing: -2 stays -2 with flip
  // and becomes 2 without.
  scale[axis] = std::copysign(scale[axis], flip ? -1.f : 1.f);
  transform.SetLocalScale(scale);
}

}  // namespace

int CustomExtensions::SetRandomSign(int value) {
  // A value of 2 gives 1 three times in four; 0 always gives -1.
  return engine::chance::Value() * static_cast<float>(value) > 0.5f ? 1 : -1;
}

bool CustomExtensions::RandomBool() { return engine::chance::Value() > 0.5f; }

void CustomExtensions::FlipX(engine::Object& transform, bool flip) { Flip(transform, 0, flip); }

void CustomExtensions::FlipY(engine::Object& transform, bool flip) { Flip(transform, 1, flip); }

engine::Ref<engine::Object> CustomExtensions::TryGetChild(const engine::Object& transform, int index) {
  return index >= 0 && index < transform.ChildCount() ? transform.Child(index) : nullptr;
}

}  // namespace QorStudio
