#pragma once

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "services/audio/playing_sound.h"

namespace TireService_2 {

/// The mechanic, who carries the broken wheel off and comes back with a new one. He waits to the left of it.
class Worker final : public engine::Component {
 public:
  static void Describe(engine::Fields<Worker>& fields);

  void PutNewWheel();

  /// The moments at which a wheel leaves the car and reaches it, and that of his return to where he waits.
  engine::Event<> TakeWheelEvent, PutWheelEvent, FinishedEvent;

 private:
  void OnEnable() override;

  void WalkTo(const engine::Object& place, engine::Callback<> on_arrival);
  void TakeOldWheel();
  void BringNewWheel();
  void OnAnimationEvent(const engine::Take& take, const std::string& name);
  void OnAnimationComplete(const engine::Take& take);

  engine::Ref<engine::Rig> worker;
  engine::Ref<engine::Object> WaitingPosition, PositionToChangeWheel;
  float walkTime = 2;  // seconds each way
  Qor::PlayingSound _stepSound;
};

}  // namespace TireService_2
