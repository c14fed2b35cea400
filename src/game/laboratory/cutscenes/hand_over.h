#pragma once

#include "game/laboratory/buffer.h"
#include "game/laboratory/cutscenes/staging.h"

/// The base of cutscenes in which Bianka, who rides the lift, and the technician pass something from paw to paw.
class HandOverCutscene : public MedicineCutscene {
 public:
  static constexpr std::string_view GIVE_EVENT = "GiveAnalyzes";

  static void Describe(engine::Fields<HandOverCutscene>& fields);

 protected:
  /// It changes hands when their clips raise `GIVE_EVENT`.
  void LetHold(engine::Rig& giver, engine::Rig& taker);
  /// Both reach out. Answers with the time that takes.
  engine::Seconds HandOver();

  engine::Ref<engine::Rig> m_Bianka, m_Technician;
  std::string m_BiankaWalkAnimations;
  staging::Path m_BiankaPath;  // local
  std::string m_TechnicianWalkAnimations, m_TechnicianIdleAnimations;
  std::string m_TechnicianGiveAnimations;  // Bianka plays it too
  staging::Path m_TechnicianPath;          // in the world

 private:
  void OnGive(engine::Rig& actor, bool holds_afterwards);
};

/// The base of those in which the technician brings a sample. He must be walking when the scene opens.
class SampleDeliveryCutscene : public HandOverCutscene {
 public:
  static void Describe(engine::Fields<SampleDeliveryCutscene>& fields);

 protected:
  engine::Routine Perform();

  std::string m_TechnicianStopAnimations;  // played on arrival, if there is one

 private:
  void OnDestroy() override { engine::tween::KillAll(); }
  engine::Routine StepBack();

  AnalyzeType m_AnalyzeType = AnalyzeType::Feces;
  engine::Vec3 m_TechnicianPosition{};  // where he steps back to
};

class CutsceneMedicineStartController final : public SampleDeliveryCutscene {
 public:
  static void Describe(engine::Fields<CutsceneMedicineStartController>& fields);

 private:
  void OnFirstFrame() override;

  std::string m_Sound;
};

class CutsceneMicroBiologistStartController final : public SampleDeliveryCutscene {
 public:
  static void Describe(engine::Fields<CutsceneMicroBiologistStartController>& fields);

 private:
  void OnFirstFrame() override;

  std::vector<std::string> m_Sounds;
};

/// Bianka brings the cure down to the technician. It ends with stars and the map, whatever `m_NextScene` says.
class CutsceneMedicineEndController final : public HandOverCutscene {
 public:
  static void Describe(engine::Fields<CutsceneMedicineEndController>& fields);

 private:
  void OnFirstFrame() override { Start(Perform()); }
  engine::Routine Perform();

  std::string m_Sound;
  std::string m_BiankaIdleAnimations, m_TechnicianHappyAnimations;
};
