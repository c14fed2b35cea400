/*
 * Stages the scenes in which a thing passes between Bianka and the technician. `LetHold` comes
 * first: it shows the thing with the giver and makes both rigs listen for the event. `HandOver`
 * later plays the clip that raises it, and each rig then switches its own picture. In a delivery
 * the technician gives and Bianka rides up again; in the final scene Bianka gives and stars are
 * awarded.
 */
#include "game/laboratory/cutscenes/hand_over.h"

#include "engine/tween/placement.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using namespace Qor;
using namespace staging;

void HandOverCutscene::Describe(Fields<HandOverCutscene>& fields) {
  fields.Inherit<MedicineCutscene>();
  fields.Required("m_Bianka", &HandOverCutscene::m_Bianka);
  fields.Required("m_Technician", &HandOverCutscene::m_Technician);
  fields.Required("m_BiankaWalkAnimations", &HandOverCutscene::m_BiankaWalkAnimations);
  fields.Required("m_BiankaPath", &HandOverCutscene::m_BiankaPath);
  fields.Required("m_TechnicianWalkAnimations", &HandOverCutscene::m_TechnicianWalkAnimations);
  fields.Add("m_TechnicianIdleAnimations", &HandOverCutscene::m_TechnicianIdleAnimations);
  fields.Required("m_TechnicianGiveAnimations", &HandOverCutscene::m_TechnicianGiveAnimations);
  fields.Required("m_TechnicianPath", &HandOverCutscene::m_TechnicianPath);
}

// Call it once in a scene and before `HandOver`: it adds listeners without removing earlier ones,
// and an event raised before then would go unheard.
void HandOverCutscene::LetHold(Rig& giver, Rig& taker) {
  TakeMedicine(giver, true);
  TakeMedicine(taker, false);
  OnGive(giver, false);
  OnGive(taker, true);
}

// The handler keeps `actor` by reference, so the rig must live as long as the subscription does.
void HandOverCutscene::OnGive(Rig& actor, bool holds_afterwards) {
  actor.on_event += {this, [this, &actor, holds_afterwards](const Take&, const std::string& event) {
                       if (event == GIVE_EVENT) TakeMedicine(actor, holds_afterwards);
                     }};
}

// Both rigs play a clip of the same name, but the time answered is that of Bianka's, so the scene
// goes on when hers is over.
Seconds HandOverCutscene::HandOver() {
  m_Technician->Play(m_TechnicianGiveAnimations);
  return {m_Bianka->Play(m_TechnicianGiveAnimations)->Length()};
}

void SampleDeliveryCutscene::Describe(Fields<SampleDeliveryCutscene>& fields) {
  fields.Inherit<HandOverCutscene>();
  fields.Required("m_AnalyzeType", &SampleDeliveryCutscene::m_AnalyzeType);
  fields.Required("m_TechnicianPosition", &SampleDeliveryCutscene::m_TechnicianPosition);
}

Routine SampleDeliveryCutscene::Perform() {
  // Stored as an int because a value in the buffer is found only under the type it was left with,
  // and `NumberAnalyzis` is read as an int.
  BufferManager::SetVar(Buffer::Vars::NumberAnalyzis, static_cast<int>(m_AnalyzeType));
  LetHold(*m_Technician, *m_Bianka);
  // Not awaited, so the technician sets out after one second whether or not the lift is down.
  LowerLift();
  co_await Seconds{1};

  co_await tween::MoveAlong(m_Technician, m_TechnicianPath, 3);
  // Only `CutsceneMedicineStartController` describes this field; in the microbiologist's scene it
  // stays empty and the hand-over follows at once. The clip loops, but the wait covers a single
  // round.
  if (!m_TechnicianStopAnimations.empty()) {
    co_await Seconds{m_Technician->Play(m_TechnicianStopAnimations, Rig::kLoop)->Length()};
  }
  co_await HandOver();
  co_await StepBack();
  co_await RaiseLift();

  TurnRound(*m_Bianka);
  co_await LocalWalk(*m_Bianka, m_BiankaWalkAnimations, m_BiankaPath, 1.5f);
  co_await Seconds{2};
  GoOnTo(m_NextScene);
}

// The second turn undoes the first, so he ends up facing as he did at the hand-over. `Perform`
// waits for all of this before the lift rises.
Routine SampleDeliveryCutscene::StepBack() {
  TurnRound(*m_Technician);
  m_Technician->Play(m_TechnicianWalkAnimations, Rig::kLoop);
  co_await tween::MoveTo(m_Technician, m_TechnicianPosition, 0.75f);
  TurnRound(*m_Technician);
  m_Technician->Play(m_TechnicianIdleAnimations, Rig::kLoop);
}

void CutsceneMedicineStartController::Describe(Fields<CutsceneMedicineStartController>& fields) {
  fields.Inherit<SampleDeliveryCutscene>();
  fields.Required("m_Sound", &CutsceneMedicineStartController::m_Sound);
  fields.Required("m_TechnicianStopAnimations", &CutsceneMedicineStartController::m_TechnicianStopAnimations);
}

void CutsceneMedicineStartController::OnFirstFrame() {
  Start(Perform());
  AudioController::PlaySound(m_Sound, StreamGroup::VOICE);
}

void CutsceneMicroBiologistStartController::Describe(Fields<CutsceneMicroBiologistStartController>& fields) {
  fields.Inherit<SampleDeliveryCutscene>();
  fields.Required("m_Sounds", &CutsceneMicroBiologistStartController::m_Sounds);
}

void CutsceneMicroBiologistStartController::OnFirstFrame() {
  // 0 stands for the scene ashore. It is set before the routine starts, so it holds from the
  // outset.
  BufferManager::SetVar(Buffer::Vars::MicroBiologistType, 0);
  Start(Perform());
  AudioController::PlaySound(m_Sounds, StreamGroup::VOICE);
}

void CutsceneMedicineEndController::Describe(Fields<CutsceneMedicineEndController>& fields) {
  fields.Inherit<HandOverCutscene>();
  fields.Required("m_Sound", &CutsceneMedicineEndController::m_Sound);
  fields.Required("m_BiankaIdleAnimations", &CutsceneMedicineEndController::m_BiankaIdleAnimations);
  fields.Required("m_TechnicianHappyAnimations", &CutsceneMedicineEndController::m_TechnicianHappyAnimations);
}

// The giver is Bianka here, so the roles in `LetHold` are reversed. Unlike in a delivery the lift
// is awaited, and the technician walks up only once it is down.
Routine CutsceneMedicineEndController::Perform() {
  LetHold(*m_Bianka, *m_Technician);
  AudioController::PlaySound(m_Sound, StreamGroup::VOICE);
  co_await LocalWalk(*m_Bianka, m_BiankaWalkAnimations, m_BiankaPath, 3);
  m_Bianka->Play(m_BiankaIdleAnimations, Rig::kLoop);
  co_await Seconds{0.5f};

  co_await LowerLift();
  co_await Walk(*m_Technician, m_TechnicianWalkAnimations, m_TechnicianPath, 2);
  co_await HandOver();

  m_Technician->Play(m_TechnicianHappyAnimations, Rig::kLoop);
  co_await Seconds{2};
  AwardStars();
}
