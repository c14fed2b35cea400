#pragma once

#include <memory>
#include <string_view>

#include "engine/core/prefs.h"
#include "game/flight/level/tutorial_controller.h"
#include "game/kit/finger_tutorial.h"
#include "game/kit/gesture_steps.h"

namespace Skyvarro::QorStudio {

/// The avalanche and the flood share it, so only the one that is played first shows a hint.
inline constexpr std::string_view kFloodHintKey = "TutorialFloodExtinguish";

/// Has a finger act out the gesture, unless the preference `key` says that it has been shown.
template <std::derived_from<Qor_Tutorials::TutorialPrimitiveBase> Step>
void ShowFirstPlayHint(std::string_view key, const Step& gesture) {
  if (engine::Prefs::Has(key)) return;
  TutorialController::SetTutorial(std::make_shared<Qor_Tutorials::FingerTutorial>(gesture), true);
  engine::Prefs::SetInt(key, 1);
}

}  // namespace Skyvarro::QorStudio
