#pragma once

#include <vector>

#include "engine/input/gestures.h"
#include "game/firebrigade/timer.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/laser/crane.h"
#include "game/laboratory/laser/laser_controller.h"
#include "game/laboratory/laser/organ_from_big_scanner.h"

namespace Deepmora {

/// The laser game, won by keeping an organ's health ring from emptying for one whole countdown.
class LaserAttak final : public engine::Component {
 public:
  static inline engine::StaticRef<LaserAttak> Instance;

  static void Describe(engine::Fields<LaserAttak>& fields);

  /// Starts the countdown, chooses the organ and lets the microbes come.
  void Init();
  void Generation();
  /// A bite has landed.
  void MicrobeAttak();
  /// Holds the game and sends for the crane, which calls `Resume` when it is done.
  void RestartGame();
  void Resume();
  void Win();

  bool GetIsWin() const { return win; }
  bool GetReplacementOn() const { return replacementOn; }
  engine::Ref<engine::Object> GetParentOrgans() const { return parentObjectOrgans; }
  engine::Ref<OrganFromBigScanner> GetSelectOrgan() const { return selectOrgan; }
  engine::Vec2 GetPositionSelectOrgan() const { return selectOrgan->GetPivot(); }

 private:
  void OnWake() override { Instance.Claim(this); }
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnTouchStart(engine::Gesture& gesture) { laser->Shot(gesture.WorldPoint()); }
  void SpawnMicrobe();
  void CheckHealth();

  engine::Ref<LaserController> laser;
  std::vector<engine::Ref<engine::Object>> setGenerationPoints;
  std::vector<engine::Ref<OrganFromBigScanner>> organs;
  engine::Ref<engine::Object> parentObjectOrgans;
  engine::Ref<engine::Object> prefabOrgan;  // a microbe
  engine::Ref<engine::ui::Image> ringIndicator;
  engine::Ref<Timer> timer;
  engine::Ref<Crane> crane;

  EnumeratorsType::GameMode gameMode = EnumeratorsType::GameMode::easy;
  float speed = 10;       // seconds from a microbe's point to the organ
  float intervalGen = 2;  // seconds between microbes
  engine::Ref<OrganFromBigScanner> selectOrgan;
  engine::Tween generation;
  bool replacementOn = false;
  bool win = false;
};

}  // namespace Deepmora
