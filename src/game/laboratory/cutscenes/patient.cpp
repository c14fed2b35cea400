/*
 * Plays two short scenes about one patient. In the first, a random skin is drawn for the patient
 * and stored in the buffer, then a routine walks the technician onto the lift, raises it, sends
 * the technician along the ship path and opens the next scene. The second dresses its character,
 * starts a voice and leaves for the map after a fixed wait.
 */
#include "game/laboratory/cutscenes/patient.h"

#include "engine/tween/placement.h"
#include "game/kit/extensions.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/patient_skin.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;
using namespace staging;

namespace {

constexpr float kFarewellSeconds = 6;

}  // namespace

void CutsceneBioStartController::Describe(Fields<CutsceneBioStartController>& fields) {
  using Self = CutsceneBioStartController;
  fields.Inherit<LiftCutscene>();
  fields.Required("m_Bianka", &Self::m_Bianka);
  fields.Required("m_Technician", &Self::m_Technician);
  fields.Required("m_Character", &Self::m_Character);
  fields.Required("m_LiftTransform", &Self::m_LiftTransform);
  fields.Required("m_Sound", &Self::m_Sound);
  fields.Required("m_BiankaWalkAnimations", &Self::m_BiankaWalkAnimations);
  fields.Add("m_BiankaIdleAnimations", &Self::m_BiankaIdleAnimations);
  fields.Required("m_BiankaPath", &Self::m_BiankaPath);
  fields.Required("m_TechnicianWalkAnimations", &Self::m_TechnicianWalkAnimations);
  fields.Required("m_TechnicianIdleAnimations", &Self::m_TechnicianIdleAnimations);
  fields.Required("m_TechnicianPath", &Self::m_TechnicianPath);
  fields.Required("m_TechnicianShipPath", &Self::m_TechnicianShipPath);
}

void CutsceneBioStartController::OnFirstFrame() {
  const std::string skin = Extensions::GetRandomSkinName(*m_Character);
  m_Character->SetSkin(skin);
  BufferManager::SetVar(Buffer::Vars::BioCharacterSkin, skin);
  Start(Perform());
}

Routine CutsceneBioStartController::Perform() {
  // The ride's length is not awaited, so the lift comes down while the technician is already
  // walking.
  LowerLift();
  AudioController::PlaySound(m_Sound, StreamGroup::VOICE);
  co_await LocalWalk(*m_Technician, m_TechnicianWalkAnimations, m_TechnicianPath, 4);

  // From here the technician moves with the lift, and the local points of m_TechnicianShipPath
  // count from it.
  m_Technician->GetObject().SetParent(m_LiftTransform);
  m_Technician->Play(m_TechnicianIdleAnimations, Rig::kLoop);
  // Played directly instead of through RaiseLift, so no idle clip is queued. A 2 s clip gives a
  // wait of 2.5 s.
  co_await Seconds{m_Ship->Play(m_ShipLiftUpAnimation)->Length() + 0.5f};

  TurnRound(*m_Bianka);
  m_Bianka->Play(m_BiankaWalkAnimations, Rig::kLoop);
  // Not awaited: this 1 s move runs beside the technician's 2 s walk.
  tween::LocalMoveTo(m_Bianka, m_BiankaPath, 1);
  co_await LocalWalk(*m_Technician, m_TechnicianWalkAnimations, m_TechnicianShipPath, 2);
  co_await Seconds{1};
  GoOnTo(m_NextScene);
}

void CutsceneBioEndController::Describe(Fields<CutsceneBioEndController>& fields) {
  fields.Required("m_Character", &CutsceneBioEndController::m_Character);
  fields.Required("m_Sound", &CutsceneBioEndController::m_Sound);
}

void CutsceneBioEndController::OnFirstFrame() {
  Deepmora::DressAsPatient(*m_Character);
  AudioController::PlaySound(m_Sound, StreamGroup::VOICE);
  tween::AfterGameTime(kFarewellSeconds, {this, [] { GoOnTo(Scenes::Map); }});
}
