#pragma once

#include <memory>

#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "game/kit/finger_tutorial.h"

namespace Skyvarro::QorStudio {

/// Holds the finales' finger tutorial for the whole run. Its calls do nothing until it has been given one.
class TutorialController final : public engine::Component {
 public:
  static inline engine::StaticRef<TutorialController> instance;

  /// A start-up hook: makes the one controller, on an object kept across loads.
  static void Init();

  static void SetTutorial(std::shared_ptr<Qor_Tutorials::FingerTutorial> fingerTutorial, bool autoPlay = true);
  static void Play() { Forward(&Held::Play); }
  static void Stop() { Forward(&Held::Stop); }
  static void NextStep() { Forward(&Held::NextStep); }
  static void Pause() { Forward(&Held::Pause); }
  static void Hide() { Forward(&Held::Hide); }
  static void Show() { Forward(&Held::Show); }
  static bool isPlaying();

 private:
  using Held = Qor_Tutorials::FingerTutorial;

  void OnWake() override { instance.Claim(this); }

  static void Forward(void (Held::*operation)());

  std::shared_ptr<Held> m_FingerTutorial;
};

}  // namespace Skyvarro::QorStudio
