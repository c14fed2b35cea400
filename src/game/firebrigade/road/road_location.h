#pragma once

#include "game/firebrigade/base_controller.h"

/// The drive to the fire.
class RoadLocation final : public BaseController {
 public:
  static inline engine::StaticRef<RoadLocation> Instance;

  void Pause() {}
  void Resume() {}
  void Set_Pause(bool /*paused*/) {}
  void ChekLineRoadCar(int /*numLine*/) {}
  void NextLocation() {}

 private:
  void OnWake() override { Instance = this; }
};
