/*
 * Plays the clips and walks of one figure in the office. OfficeController gives the orders, and a
 * finished walk either returns the figure to idling or, for the exit, calls back into that
 * controller. Both walks go through WalkTo, which turns the figure, loops its walking clip and
 * moves it at an even pace.
 */
#include "game/flight/office/office_character.h"

#include "engine/rig/rig.h"
#include "engine/tween/placement.h"
#include "framework/ui/get_screen.h"
#include "game/flight/custom_extensions.h"
#include "game/flight/office/office_controller.h"

namespace QorStudio {
namespace {

using engine::Rig;

constexpr int kUpperTrack = 1;
constexpr float kReactionTime = 1;
constexpr float kSecondsPerUnit = 0.3f;
constexpr float kExitMargin = 2;

}  // namespace

void OfficeCharacter::Describe(engine::Fields<OfficeCharacter>& fields) {
  fields.Required("m_WaypointTarget", &OfficeCharacter::m_WaypointTarget);
  fields.Add("m_FlipOnEnd", &OfficeCharacter::m_FlipOnEnd);
  fields.Add("m_FlipOnMove", &OfficeCharacter::m_FlipOnMove);
  fields.Required("m_MoveAnimation", &OfficeCharacter::m_MoveAnimation);
  fields.Add("m_IdleAnimation", &OfficeCharacter::m_IdleAnimation);
}

void OfficeCharacter::OnWake() { m_SkeletonAnimation = Get<Rig>(); }

void OfficeCharacter::OnFirstFrame() {
  // The random starting frame keeps several figures from idling in step.
  PlayIdle(true);
  // Not again when enabled anew.
  Listen(m_SkeletonAnimation, &Rig::on_complete, {this, &OfficeCharacter::OnAnimationComplete});
}

void OfficeCharacter::PlayIdle(bool random) {
  if (random) {
    CustomExtensions::SetAnimationAtRandomFrame(*m_SkeletonAnimation, 0, "Idle", Rig::kOnce);
  } else {
    m_SkeletonAnimation->Play("Idle");
  }
}

void OfficeCharacter::OnAnimationComplete(const engine::Take& take) {
  // An idle that ends is followed by another from its beginning. The filter matters because this
  // hears of other clips as well: without it, the end of a walking or typing loop would start the
  // idle over the walk.
  if (take.ClipName() == "Idle" || take.ClipName() == "Idle4") PlayIdle(false);
}

void OfficeCharacter::MoveToWaypoint() {
  const auto arrive = [this] {
    if (m_FlipOnEnd) CustomExtensions::FlipX(GetObject(), true);
    PlayIdle(false);
  };
  // The goal and the side it lies on are read after the delay, so a target moved in the meantime
  // is still met.
  const auto set_off = [this, arrive] {
    const engine::Vec3 goal = m_WaypointTarget->Position();
    const bool leftward = goal.x <= GetObject().Position().x;
    // Going left mirrors an ordinary figure, and going right one with m_FlipOnMove set. A goal at
    // the same x counts as leftward.
    WalkTo(goal, leftward != m_FlipOnMove).OnComplete(this, arrive);
  };
  engine::tween::AfterRealTime(kReactionTime, {this, set_off});
}

void OfficeCharacter::MoveExit() {
  WalkTo({Qor::GetScreen::right() + kExitMargin, GetObject().Position().y, 0}, false)
      .OnComplete(&OfficeController::LoadLevel);
}

engine::Tween OfficeCharacter::WalkTo(engine::Vec3 goal, bool mirrored) {
  CustomExtensions::FlipX(GetObject(), mirrored);
  m_SkeletonAnimation->Play(m_MoveAnimation, Rig::kLoop);
  // The time grows with the distance: 5 units take 1.5 seconds.
  return engine::tween::MoveTo(this, goal, glm::distance(GetObject().Position(), goal) * kSecondsPerUnit).Linear();
}

void OfficeCharacter::Type() { m_SkeletonAnimation->Play("Typing", Rig::kLoop, kUpperTrack); }

// Replaces the typing on the track they share. Silence then empties that track, so typing resumes
// only when Type is called again.
void OfficeCharacter::Say() { m_SkeletonAnimation->Play("CutsceneCabin_VodariSaying", Rig::kLoop, kUpperTrack); }

void OfficeCharacter::Silence() { m_SkeletonAnimation->PlayNothing(kUpperTrack); }

}  // namespace QorStudio
