#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/carservice/car/car_base.h"

namespace CarWashScene {

class Foam;

/// The car with its dirt, foam and water. It starts where the scene puts it.
class Car final : public CarBase {
 public:
  static void Describe(engine::Fields<Car>& fields);

  engine::Ref<engine::Sprite> DirtSprite() const { return dirtSprite; }
  engine::Ref<engine::Sprite> DirtySprite() const { return dirty_2; }
  void StartWashingDirt() { SetAnimation("Stopping", engine::Rig::kOnce); }

  engine::Ref<engine::Collider> collider;  ///< where foam sticks; the object's own unless given
  engine::Ref<engine::Object> waterSpriteParent;
  engine::Ref<engine::Particles> waterDrops;
  std::vector<engine::Ref<Foam>> foamBubbles;

 private:
  void OnWake() override;
  void OnFirstFrame() override {}

  engine::Ref<engine::Sprite> dirtSprite, dirty_2;
  engine::Color startFoamColor;
};

}  // namespace CarWashScene
