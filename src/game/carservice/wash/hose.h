#pragma once

#include "engine/scene/actions.h"
#include "game/carservice/tools/sprite_touch_handler.h"
#include "game/carservice/wash/car.h"

namespace CarWashScene {

/// Sprays foam on the car while it is dragged. It comes to a finger that lands anywhere else.
class Hose final : public SpriteTouchHandler {
 public:
  static void Describe(engine::Fields<Hose>& fields);

  void SetActive(bool active) { GetObject().SetActive(active); }
  void TouchStart(engine::Gesture& touch) override;
  /// Any release counts, wherever the touch began.
  void TouchUp(engine::Gesture& touch) override;

  engine::Ref<Car> car;
  /// From the hose to where its foam lands, which must be outside its own collider.
  engine::Vec3 washPositionOffset{};
  engine::Event<> OnWashingComplete;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StartSpraying();
  void StopSpraying();
  void ComeToFinger();
  engine::Routine SpawnFoam(float interval);
  void LeaveFoam();

  engine::Ref<engine::Object> waterFx;
  engine::Ref<engine::Object> foamPrefab;
  float foamSpawnInterval = 0.5f;  // seconds of game time
  int foamAmountThreshold = 15;
  engine::Actions<> onFinished;  // half a second before it is put away
  engine::Routine foamSpawner;
  bool finished = false;
  engine::Gesture* gesture = nullptr;  // the engine's one record, from the first touch on
};

}  // namespace CarWashScene
