/*
 * Keeps the sprites found on waking and fades them together before the object is destroyed.
 */
#include "game/carservice/wash/foam.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace CarWashScene {

void Foam::OnWake() {
  mainSprite = Get<engine::Sprite>();
  sprites = GetObject().GetAllInChildren<engine::Sprite>();
}

void Foam::FadeAndDestroy(float duration) {
  // Goes first, so that fading foam no longer takes up its spot on the car.
  Get<engine::Collider>()->SetEnabled(false);
  engine::tween::Value(mainSprite->color.a, 0, duration, {this, &Foam::SetSpritesAlpha})
      .OnComplete(&GetObject(), &engine::Object::Destroy);
}

void Foam::SetSpritesAlpha(float alpha) {
  for (const auto& sprite : sprites) sprite->color = engine::kWhite.WithAlpha(alpha);
}

}  // namespace CarWashScene
