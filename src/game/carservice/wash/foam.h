#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace CarWashScene {

/// One dollop of foam. Its collider keeps the next from landing on the same spot.
class Foam final : public engine::Component {
 public:
  void FadeAndDestroy(float duration);
  /// Also turns them white.
  void SetSpritesAlpha(float alpha);

 private:
  void OnWake() override;

  engine::Ref<engine::Sprite> mainSprite;
  std::vector<engine::Ref<engine::Sprite>> sprites;
};

}  // namespace CarWashScene
