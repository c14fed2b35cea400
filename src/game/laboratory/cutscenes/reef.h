#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/cutscenes/staging.h"
#include "game/shell/scenes_fwd.h"

/// The base of cutscenes in which somebody rides the lift down to the sea, fills a glass and studies it.
class ReefSamplingCutscene : public MedicineCutscene {
 public:
  static void Describe(engine::Fields<ReefSamplingCutscene>& fields);

 protected:
  // The script in three acts; the voice goes between the last two.
  engine::Routine WalkToTheLift();
  engine::Routine RideDown();
  engine::Routine TakeSampleAndLeave();

  engine::Ref<engine::Rig> walker_;
  std::string m_WalkAnimation, m_IdleAnimation, m_TakeWaterAnimation, m_GlassLookAnimation;
  staging::Path m_Path;  // local; walked backwards afterwards, as far as its first point

 private:
  void OnDestroy() override { engine::tween::KillAll(); }
  void WalkBack();

  engine::Ref<engine::Camera> m_Camera;
  AnalyzeType m_AnalyzeType = AnalyzeType::Water;
  std::string m_DefaultMedicineAttachment;  // the empty glass
};

class CutsceneMedicineReefStartController final : public ReefSamplingCutscene {
 public:
  static void Describe(engine::Fields<CutsceneMedicineReefStartController>& fields);

 private:
  void OnFirstFrame() override { Start(Perform()); }
  engine::Routine Perform();

  std::string m_Sound;
};

class CutsceneMicroBiologistReefStartController final : public ReefSamplingCutscene {
 public:
  static void Describe(engine::Fields<CutsceneMicroBiologistReefStartController>& fields);

 private:
  void OnFirstFrame() override { Start(Perform()); }
  engine::Routine Perform();

  std::vector<std::string> m_Sounds;
};

/// Bianka pours the cure into the sea, and the weed goes. It is silent, and ends with stars and the map, whatever
/// `m_Sound` and `m_NextScene` say.
class CutsceneMedicineReefEndController final : public engine::Component {
 public:
  static constexpr std::string_view POUT_OUT_START_EVENT = "PourTinctureStart";
  static constexpr std::string_view POUT_OUT_END_EVENT = "PourTinctureEnd";

  static void Describe(engine::Fields<CutsceneMedicineReefEndController>& fields);

 private:
  void OnFirstFrame() override { Start(Perform()); }
  engine::Routine Perform();
  void OnBiankaEvent(const engine::Take& take, const std::string& event);

  engine::Ref<engine::Rig> m_Bianka;
  Qor::Scenes m_NextScene{};
  std::string m_Sound;
  std::string m_MedicineSlot, m_MedicineUpSlot;
  std::string m_MedicineAttachment, m_EmptyMedicineAttachment;
  std::vector<engine::Ref<engine::Sprite>> m_SeaweadSprites;
  std::string m_BiankaWalkAnimations, m_BiankaPourOutAnimations, m_BiankaIdleAnimations;
  staging::Path m_BiankaPath;  // local
};
