#pragma once

#include "engine/core/run.h"
#include "game/carservice/tools/finger_swipe.h"

namespace TireService {

ENGINE_ENUM(gameState, int, movementPump, pumpWheel, carMoveAway);

/// Hints at the hand pump's next step when the player waits, and sooner on the very first play.
class TutorialManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialManager>& fields);
  static engine::Ref<TutorialManager> Instance() { return instance; }

  void SetState(gameState state);
  void SwitchOff();

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  void HintDrag();
  void HintPush();

  static inline engine::StaticRef<TutorialManager> instance;

  engine::Ref<FingerSwipe> fingerSwipeTutorial, fingerTouchTutorial;
  engine::Ref<engine::Object> pump;
  float timeWait = 5;  // seconds of real time
  engine::Vec3 startPumpScale{1};
  engine::Tween timer;
  bool firstMovementPump = false, firstPumpWheel = false;
};

}  // namespace TireService
