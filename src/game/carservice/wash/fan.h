#pragma once

#include "engine/input/gestures.h"
#include "engine/scene/actions.h"
#include "game/carservice/wash/car.h"

namespace CarWashScene {

/// Dries the car. While it is in use, a tap anywhere makes it blow.
class Fan final : public engine::Component {
 public:
  static void Describe(engine::Fields<Fan>& fields);

  /// Moves it into use, or back to where it woke; its object stays active.
  void SetActive(bool in_use);
  /// It waits for a tap instead.
  void StartWashing() {}
  void StartFan();
  void StopFan();

  /// Once for every tap.
  engine::Event<> OnWashingComplete;

 private:
  void OnWake() override { inactivePos = GetObject().Position(); }
  void OnEnable() override { Listen(engine::gestures::OnTap(), {this, &Fan::OnTap}); }
  void OnTap(engine::Gesture&);

  engine::Ref<engine::Particles> particles;
  engine::Ref<engine::Object> fanSprite;  // how it looks at rest
  engine::Ref<Car> car;
  engine::Ref<engine::Object> activePoint;
  engine::Actions<> onBlow;
  engine::Vec3 inactivePos{};
  bool active = false;
};

}  // namespace CarWashScene
