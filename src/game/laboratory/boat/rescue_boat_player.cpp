/*
 * Moves the boat between lanes and sorts what it meets into things to lift and things to knock
 * away. The catch trigger notes the latest arrival in `hittedObstacle` and starts the grab clip;
 * that clip's events then hang the swimmer on the hook and throw it, after which the swimmer's own
 * `Jump` takes over. Overlaps with the boat itself go to `OnOverlapBegin`, which passes the blow
 * on through `Hit`. `OnWake` has to run first, since it connects the trigger and the clip events.
 */
#include "game/laboratory/boat/rescue_boat_player.h"

#include "engine/particles/particles.h"
#include "engine/physics/space.h"
#include "engine/tween/placement.h"
#include "game/kit/transform_sorting.h"
#include "game/laboratory/boat/rescue_boat_controller.h"
#include "game/laboratory/boat/rescue_boat_obstacle.h"
#include "game/laboratory/cutscenes/staging.h"

using namespace engine;

namespace {

constexpr int kHookTrack = 1;
constexpr Vec3 kPlaceOnHook{0.5f, -0.1f, 0};
constexpr float kRideHeight = 0.1f;
constexpr float kResizeSeconds = 0.2f;
constexpr float kCrossingSeconds = 0.4f;

}  // namespace

void RescueBoatPlayer::Describe(Fields<RescueBoatPlayer>& fields) {
  using Self = RescueBoatPlayer;
  fields.Required("m_CharacterAnimation", &Self::m_CharacterAnimation);
  fields.Required("m_CatchTrigger", &Self::m_CatchTrigger);
  fields.Required("m_BoatTransform", &Self::m_BoatTransform);
  fields.Required("m_ParticleSystem", &Self::m_ParticleSystem);
  fields.Add("m_StepsCount", &Self::m_StepsCount);
  fields.Add("m_AdjustStepsCount", &Self::m_AdjustStepsCount);
  fields.Add("m_LineHeight", &Self::m_LineHeight);
  fields.Add("m_BoatIdleAnimation", &Self::m_BoatIdleAnimation);
  fields.Required("m_BoatGrabAnimation", &Self::m_BoatGrabAnimation);
  fields.Add("m_BoatJumpAnimation", &Self::m_BoatJumpAnimation);
  fields.Required("m_BoatMoveAnimation", &Self::m_BoatMoveAnimation);
  fields.Required("m_BoatHitAnimation", &Self::m_BoatHitAnimation);
  fields.Required("m_CharacterIdleAnimation", &Self::m_CharacterIdleAnimation);
  fields.Required("m_CharacterScareAnimation", &Self::m_CharacterScareAnimation);
  fields.Required("hookTransform", &Self::hookTransform);
}

void RescueBoatPlayer::OnWake() {
  instance.Claim(this);
  m_BoatAnimation = Get<Rig>();
  m_CatchTrigger->Init({this, &RescueBoatPlayer::OnCatchTriggerEnter});
  m_BoatAnimation->on_event += {this, &RescueBoatPlayer::OnEvent};
}

// The size and depth settle in 0.2 seconds, halfway through the 0.4 second crossing. The end of
// the crossing, the longest of the three tweens, is what lets the hook catch again. Asking for the
// current lane does nothing.
void RescueBoatPlayer::ChangeLine(int lineId) {
  if (lineId == m_CurrentLine) return;
  const RescueBoatController::Line& line = RescueBoatController::lines().at(lineId);
  SetChangingLine(true);
  m_PrevLine = std::exchange(m_CurrentLine, lineId);

  const float depth = TransformSorting::GetZPosition(RescueBoatController::kSortingValuesPerLine * lineId);
  tween::ScaleTo(this, line.scaleFactor(), kResizeSeconds);
  tween::MoveZTo(this, depth, kResizeSeconds);
  tween::MoveYTo(this, line.positionY() + kRideHeight, kCrossingSeconds).OnComplete(this, [this] {
    SetChangingLine(false);
  });
}

// Here the flag and the trigger's collider change together, whereas `SetIsSwipe`, used during a
// throw, touches the flag alone.
void RescueBoatPlayer::SetChangingLine(bool changing) {
  m_IsSwipe = changing;
  m_CatchTrigger->triggerCollider()->SetEnabled(!changing);
}

// `OnEvent` asks again at each event, because the swimmer may have been knocked away since the
// grab clip began. `Jump` marks the swimmer as hit, so a repeated throw event finds nothing to
// lift.
bool RescueBoatPlayer::CanLift() const {
  return hittedObstacle && !hittedObstacle->isHitted() && hittedObstacle->IsThrowable();
}

void RescueBoatPlayer::OnCatchTriggerEnter(Collider& collider) {
  const auto afloat = Deepmora::Afloat<RescueBoatObstacle>(collider);
  if (!afloat) return;
  // The count starts at -1, so the first arrival makes it 0, which `Land` reads as the index of
  // the first seat.
  ++m_SavedCharacters;
  hittedObstacle = afloat;
  if (CanLift()) m_BoatAnimation->Play(m_BoatGrabAnimation, Rig::kOnce, kHookTrack);
}

void RescueBoatPlayer::OnEvent(const Take&, const std::string& e) {
  if (!CanLift()) return;
  Object& swimmer = hittedObstacle->GetObject();
  if (e == EVENT_GRAB) {
    swimmer.SetParent(hookTransform);
    swimmer.SetLocalPosition(kPlaceOnHook);
  } else if (e == EVENT_THROW) {
    // Freed before the jump, or the hook's movement would carry the swimmer along in its flight.
    swimmer.SetParent({});
    hittedObstacle->Jump(m_BoatTransform);
  }
}

void RescueBoatPlayer::OnOverlapBegin(Collider& other) {
  const auto struck = Deepmora::Afloat<RescueBoatObstacle>(other);
  if (!struck || struck->isHitted()) return;
  m_ParticleSystem->GetObject().SetPosition(struck->GetObject().Position());
  m_ParticleSystem->Play();
  staging::PlayThenLoop(*m_BoatAnimation, m_BoatHitAnimation, m_BoatMoveAnimation);
  // The difference runs from the obstacle to the boat. With the boat at y -2 and a swimmer at -1
  // it is -1, which sends the swimmer up into the distance.
  struck->Hit(GetObject().Position(), m_CurrentLine, GetObject().XY() - struck->GetObject().XY());
  staging::PlayThenLoop(*m_CharacterAnimation, m_CharacterScareAnimation, m_CharacterIdleAnimation);
}

// With gravity (0, -10), a start at the origin and a velocity of (2, 5), one second leads to (2,
// 0): 5 up and 10 / 2 down. Gravity leaves z alone.
Vec3 RescueBoatPlayer::PlotTrajectoryAtTime(Vec3 start, Vec3 startVelocity, float time) {
  return start + startVelocity * time + Vec3(Space::Current().Gravity(), 0) * (time * time / 2);
}
