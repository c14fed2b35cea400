#pragma once

#include "game/carservice/counter.h"
#include "game/carservice/tires/game_manager_base.h"
#include "game/carservice/tires/older/pump.h"

namespace TireService {

/// A simpler tire service: three cars, each with one wheel to pump up by hand.
///
/// Nothing here decides that a wheel is full. A scene that is to be finished must call `WheelPumped` itself.
class GameManager final : public GameManagerBase<GameManager> {
 public:
  static void Describe(engine::Fields<GameManager>& fields);

  void InitCar() override;
  /// After the last car: this scene has no garage to go back to, so the map opens.
  void BackHangar() override;
  void Order();
  void PumpOnPosition();
  void WheelPumped();

  // This game has no use for these three, and they throw.
  void CarMoveAway() override;
  void MakeOrder() override;
  void ControllerHandler(SpriteTouchHandler& tool) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnFirstFrame() override;

  engine::Ref<Pump> pump;
  engine::Ref<engine::Object> manometer;
  engine::Ref<engine::Object> frontWheelPumpPosition, backWheelPumpPosition;
  engine::Ref<engine::Object> visiblePointManometer, invisiblePointManometer;
  engine::Ref<engine::Particles> congratulation, wellDone;
  engine::Ref<Counter> counter;
  engine::Ref<Car> carTireService;
};

}  // namespace TireService
