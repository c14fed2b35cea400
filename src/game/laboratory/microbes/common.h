#pragma once

#include "engine/input/gestures.h"
#include "game/laboratory/tutorial_controller.h"

/// What both microbe games ask of touches and hints. They also play without a hint manager.
namespace Deepmora::microbes {

/// The size of whatever disappears into a mouth.
constexpr engine::Vec3 kSwallowedScale{0.2f, 0.2f, 0};

inline bool TouchesAMicrobe(const engine::Gesture& gesture) {
  constexpr int kMicrobeLayer = 15;
  return gesture.picked && gesture.picked->Layer() == kMicrobeLayer;
}

inline bool HintsAreWanted() { return TutorialController::Instance && TutorialController::Instance->HelperIsActive(); }

inline void ClearHints() {
  if (TutorialController::Instance) TutorialController::Instance->DestroyAllHelps();
}

inline void FinishTutorial() {
  if (TutorialController::Instance) TutorialController::Instance->CurrentSceneTutorialEnd();
}

}  // namespace Deepmora::microbes
