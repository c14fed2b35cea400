#pragma once

#include "engine/audio/clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Workshop {

class BrokenMotorManager;
class CarRepairsManager;
class CogwheelManager;
class PipingManager;

/// The director of the workshop. Each of the four managers' parents is a view, and it switches between them behind a
/// black screen. The piping view may be missing.
class GameManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<GameManager>& fields);

  void Init();
  void Release();

  /// Without `newCar` the hood is open already, and one of the parts that are swapped by hand breaks.
  void BrokenMotor(bool newCar);
  void Cogwheel();
  void Piping();
  void CarRepair();

 private:
  void OnWake() override { Init(); }
  void OnEnable() override;
  void OnDestroy() override { Release(); }

  void GameOverCogwheel();
  void GameOverPiping() { GameOverCogwheel(); }
  void GameOverBrokenMotor();
  void GameOverCarRepair();
  void BrokenMotorOver();

  /// Fades the black screen to `alpha`, and then takes it away at once.
  void Fade(float alpha, engine::Callback<> then);
  void SwitchTo(engine::Ref<engine::Component> manager, engine::Callback<> then);
  void ShowOnly(engine::Ref<engine::Component> manager);

  engine::Ref<CarRepairsManager> carRepairsManager;
  engine::Ref<CogwheelManager> cogwheelManager;
  engine::Ref<PipingManager> pipingManager;
  engine::Ref<BrokenMotorManager> brokenMotorManager;
  engine::Ref<engine::Sprite> blackScreen;
  engine::Clip music;
  bool counted_ = false;
};

}  // namespace Workshop
