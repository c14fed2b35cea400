#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/carservice/workshop/gears/cogwheels.h"

namespace engine {
class Particles;
}

namespace Workshop {

/// The gear puzzle: wheels go from a tray to the axes of their colour, until the motor turns them all.
class CogwheelManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<CogwheelManager>& fields);

  /// Builds a level at the top of the scene. A `level` that there is none of leaves the present one.
  engine::Ref<engine::Object> SetLevel(bool random, int level);
  void ShowCurrentLevel() { currentLevel->SetActive(true); }
  void HideCurrentLevel();
  void Release();

  /// A tray wheel has been dropped.
  void SetCogwheel(CogwheelController& wheel);
  void CheckGameOver();
  /// Stops the wheels on the axes from that number on.
  void RegulateRotationCogwheel(int number);

  std::vector<engine::Ref<CogwheelController>> cogwheelsControllers;
  std::vector<engine::Ref<engine::Object>> levels;
  /// Those of the present level.
  std::vector<engine::Ref<AxisController>> axises;
  /// Once for each level, a little after it is solved.
  engine::Event<> GameOverEvent;

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<AxisController> AxisUnder(const CogwheelController& wheel) const;
  bool Fits(const CogwheelController& wheel, const AxisController& target) const;
  void PassOnTurning();

  engine::Ref<engine::Camera> cameraMain;
  engine::Ref<engine::Object> levelPosition;  // only its depth counts
  engine::Ref<engine::Particles> wellDone, stars;
  int Speed = 10;  // degrees a second of a main wheel with 18 teeth
  engine::Ref<engine::Object> currentLevel;
  bool won_ = false;
};

/// While active, its object glides again and again from a tray wheel to the first bare axis of that colour.
class CogwheelHint final : public engine::Component {
 public:
  static void Describe(engine::Fields<CogwheelHint>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override { glide_.Kill(); }

  engine::Ref<CogwheelManager> puzzle_;
  float seconds_ = 1.6f;
  engine::Tween glide_;
};

}  // namespace Workshop
