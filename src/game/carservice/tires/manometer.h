#pragma once

#include "engine/animator/animator.h"
#include "game/carservice/tires/damages.h"
#include "game/carservice/tools/panel.h"

namespace TireService_2 {

/// The pressure gauge. Its needle's angle is the reading: 225 degrees is empty, upright is half, and 135 is full.
class Manometer final : public engine::Component {
 public:
  static void Describe(engine::Fields<Manometer>& fields);

  /// The percentage and its band, whenever any gauge is set or passes into another band.
  static engine::Event<int, StateWheel>& WheelStateEvent();
  /// `turnLeft` only decides how a needle that points straight down is read.
  static int calculationPercent(float angle, bool turnLeft);

  void ShowManometer() { panel->ShowPanel(); }
  void HideManometer() { panel->HidePanel(); }
  /// Puts the needle where that trouble starts.
  void SetWheelState(WheelState state);

  // The needle moves until it is stopped or reaches an end of the scale.
  void Pumping() { Run(true); }
  void BlowAway() { Run(false); }
  void Stop();

  /// With the last reading.
  engine::Event<int> StopEvent;

 private:
  void OnPhysicsStep() override;

  void Run(bool pumping);
  void rotateLeft() { arrow->TurnBy(step); }
  void rotateRight() { arrow->TurnBy(-step); }

  StateWheel curentWheelState{};
  engine::Ref<engine::Object> arrow;
  float step = 1;  // degrees a physics step
  engine::Ref<Panel> panel;
  engine::Ref<engine::Animator> arrowTremble;  // must move a child of the needle, not the needle itself
  bool on = false;
  bool turnLeft = false;  // pumping
  int percent = 0;
};

}  // namespace TireService_2
