#include "game/flight/level/tutorial_controller.h"

#include "game/kit/finger_manager.h"

namespace Skyvarro::QorStudio {

void TutorialController::Init() {
  const auto object = engine::Object::Create("[Skyvarro_TutorialController]");
  object->KeepAcrossLoads();
  object->Add<TutorialController>();  // which claims `instance` as it wakes, inside this call
  FingerManager::Init();
}

void TutorialController::SetTutorial(std::shared_ptr<Held> fingerTutorial, bool autoPlay) {
  instance->m_FingerTutorial = std::move(fingerTutorial);
  if (autoPlay) Play();
}

bool TutorialController::isPlaying() { return instance->m_FingerTutorial && instance->m_FingerTutorial->IsPlaying(); }

void TutorialController::Forward(void (Held::*operation)()) {
  // A copy, since the tutorial's own callbacks may replace it.
  if (const auto tutorial = instance->m_FingerTutorial) (*tutorial.*operation)();
}

}  // namespace Skyvarro::QorStudio
