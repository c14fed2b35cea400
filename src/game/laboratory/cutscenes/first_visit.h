#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/rig/rig.h"

/// The ship sails in, and the camera dives into its cabin.
class CutsceneStartController final : public engine::Component {
 public:
  static void Describe(engine::Fields<CutsceneStartController>& fields);

 private:
  void OnFirstFrame() override;
  void ZoomIn();

  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<engine::Object> m_Target;
  engine::Ref<engine::Object> m_Ship;
  engine::Vec3 m_ShipMovePosition{};
};

/// Nubba's welcome aboard, which leads on to the level that was chosen on the map.
class CutsceneCabin final : public engine::Component {
 public:
  static void Describe(engine::Fields<CutsceneCabin>& fields);

  void Skip();
  /// Uses the chosen level up; without one it goes to the map.
  void SwitchToNextScene();

 private:
  void OnFirstFrame() override { Start(Perform()); }
  engine::Routine Perform();

  engine::Ref<engine::Rig> m_Nubba, m_Technician;
  engine::Ref<engine::Object> m_SkipButton;
  std::string m_VodariInitAnimation, m_VodariSpeakAnimation;
  std::string m_TechnicianIdleAnimation, m_TechnicianSwitchAnimation;
  std::string m_TechnicianHandWheelAnimation, m_TechnicianHandWavingAnimation;
};
