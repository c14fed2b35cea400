#pragma once

#include "game/laboratory/cutscenes/staging.h"

/// The technician wheels a patient, drawn by lot, onto the lift and follows Bianka into the ship.
class CutsceneBioStartController final : public LiftCutscene {
 public:
  static void Describe(engine::Fields<CutsceneBioStartController>& fields);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { engine::tween::KillAll(); }
  engine::Routine Perform();

  engine::Ref<engine::Rig> m_Bianka, m_Technician, m_Character;
  engine::Ref<engine::Object> m_LiftTransform;
  std::string m_Sound;
  std::string m_BiankaWalkAnimations, m_BiankaIdleAnimations;
  engine::Vec3 m_BiankaPath{};  // local
  std::string m_TechnicianWalkAnimations, m_TechnicianIdleAnimations;
  staging::Path m_TechnicianPath;      // local
  staging::Path m_TechnicianShipPath;  // from the lift
};

/// The same patient, cured.
class CutsceneBioEndController final : public engine::Component {
 public:
  static void Describe(engine::Fields<CutsceneBioEndController>& fields);

 private:
  void OnFirstFrame() override;

  engine::Ref<engine::Rig> m_Character;
  std::string m_Sound;
};
