#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Body;
class Rig;
}  // namespace engine

namespace Qor_Tutorials {
class Finger;
}

namespace QorStudio {

/// The aircraft that flies to and fro over the station. The first time ever, it stops over the platform for a tap.
class PlayerStation final : public engine::Component {
 public:
  static constexpr std::string_view shownLevelTutorialKey = "SHOWN_STATION_FINGER_TUTORIAL";

  static void Describe(engine::Fields<PlayerStation>& fields);

  /// Flies on, if it has stopped to show the finger.
  void HideFingerTutorial();

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  engine::Routine ShowFingerTutorial(float delay);

  /// What hangs from it and trails behind.
  engine::Ref<engine::Body> m_BallonRigidbody;
  engine::Ref<engine::Rig> m_PropellerAnimation;
  /// Units a physics step.
  float m_ForwardSpeed = 0;
  bool m_IsMoving = true;
  engine::Ref<engine::Body> m_Rigidbody;
  engine::Routine fingerHelperCoroutine;
  engine::Ref<Qor_Tutorials::Finger> finger;
  float m_LeftBorder = 0, m_RightBorder = 0;
  /// 1 is rightward, -1 leftward.
  int m_Direction = 1;
  std::string m_soundName = "Propeller";
};

}  // namespace QorStudio
