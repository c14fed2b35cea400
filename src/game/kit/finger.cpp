/*
 * Frees a hint hand and starts its clips; the enum overload turns its values into clip names for
 * the text one.
 */
#include "game/kit/finger.h"

#include "game/kit/finger_utils.h"

namespace Qor_Tutorials {

void Finger::Describe(engine::Fields<Finger>& fields) {
  fields.Required("skeleton", &Finger::skeleton);
  fields.Add("avaliable", &Finger::avaliable);
}

void Finger::Release() {
  avaliable = true;
  Hide();
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
  // `None` names no clip, so its own name must not be passed on.
  const auto clip = [](FingerAnimations value) { return value == FingerAnimations::None ? "" : engine::NameOf(value); };
  SetAnimation(clip(anim), clip(anim2), loop);
}

void Finger::SetAnimation(std::string_view anim, std::string_view anim2, bool loop) {
  FingerUtils::SetSkeletonAnimation(skeleton, anim, anim2, false, 0, 0, loop);
}

}  // namespace Qor_Tutorials
