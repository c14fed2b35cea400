/*
 * Supplies the moves that cutscenes share. The helpers start their clip or movement at once and
 * answer with something to await, so a script that drops the answer lets the action run beside its
 * next step. LiftCutscene and MedicineCutscene build on them with the clip and slot names read
 * from the scene.
 */
#include "game/laboratory/cutscenes/staging.h"

#include "engine/core/chance.h"
#include "engine/tween/placement.h"
#include "game/shell/scenes.h"
#include "game/shell/won_panel.h"

using namespace engine;

namespace staging {

Seconds PlayThenLoop(Rig& actor, std::string_view once, std::string_view loop) {
  const float length = actor.Play(once)->Length();
  // Queued behind the first clip, so the loop follows even when the caller does not wait.
  actor.Queue(loop, Rig::kLoop);
  return {length};
}

Tween Walk(Rig& actor, std::string_view clip, const Path& path, float seconds) {
  actor.Play(clip, Rig::kLoop);
  // Takes the points in world space; LocalWalk takes them relative to the actor's parent.
  return tween::MoveAlong(actor, path, seconds);
}

Tween LocalWalk(Rig& actor, std::string_view clip, const Path& path, float seconds) {
  actor.Play(clip, Rig::kLoop);
  return tween::LocalMoveAlong(actor, path, seconds);
}

// Range leaves out its upper bound, so 4 is never drawn.
void AwardStars() { WonPanel::Open(chance::Range(2, 4), Qor::Scenes::Map); }

}  // namespace staging

void LiftCutscene::Describe(Fields<LiftCutscene>& fields) {
  fields.Required("m_Ship", &LiftCutscene::m_Ship);
  fields.Add("m_NextScene", &LiftCutscene::m_NextScene);
  fields.Add("m_ShipLiftUpAnimation", &LiftCutscene::m_ShipLiftUpAnimation);
  fields.Add("m_ShipLiftUpIdleAnimation", &LiftCutscene::m_ShipLiftUpIdleAnimation);
  fields.Required("m_ShipLiftDownAnimation", &LiftCutscene::m_ShipLiftDownAnimation);
  fields.Required("m_ShipLiftDownIdleAnimation", &LiftCutscene::m_ShipLiftDownIdleAnimation);
}

Seconds LiftCutscene::LowerLift() {
  return staging::PlayThenLoop(*m_Ship, m_ShipLiftDownAnimation, m_ShipLiftDownIdleAnimation);
}

Seconds LiftCutscene::RaiseLift() {
  return staging::PlayThenLoop(*m_Ship, m_ShipLiftUpAnimation, m_ShipLiftUpIdleAnimation);
}

void MedicineCutscene::Describe(Fields<MedicineCutscene>& fields) {
  fields.Inherit<LiftCutscene>();
  fields.Required("m_MedicineSlot", &MedicineCutscene::m_MedicineSlot);
  fields.Required("m_MedicineUpSlot", &MedicineCutscene::m_MedicineUpSlot);
  fields.Required("m_MedicineAttachment", &MedicineCutscene::m_MedicineAttachment);
}

void MedicineCutscene::TakeMedicine(Rig& skeleton, bool enableMedicine) const {
  // With no name of its own, "Glass" below gives "GlassUpperPart" above.
  const std::string upper =
      m_MedicineUpAttachment.empty() ? m_MedicineAttachment + "UpperPart" : m_MedicineUpAttachment;
  // Both slots change in the same call, so the two halves appear and vanish together.
  skeleton.SetAttachment(m_MedicineSlot, enableMedicine ? m_MedicineAttachment : "");
  skeleton.SetAttachment(m_MedicineUpSlot, enableMedicine ? upper : "");
}
