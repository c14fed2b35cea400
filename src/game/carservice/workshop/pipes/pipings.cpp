/*
 * Judges and turns the pieces of a board, and works its lamp. On its first frame a PipingInfo
 * takes the rotation it was authored at as the right one and then turns itself a quarter away. A
 * tap reaches PipingController, which works out the next quarter, writes the verdict into the
 * PipingInfo, starts the turn and raises PressPiping, in that order, so listeners can read the
 * verdict at once.
 */
#include "game/carservice/workshop/pipes/pipings.h"

#include <algorithm>

#include "engine/animator/animator.h"
#include "engine/particles/particles.h"
#include "engine/tween/placement.h"
#include "game/carservice/workshop/tutorial_manager.h"
#include "services/audio/audio_controller.h"

using engine::Near;
using engine::RotationOf;
using engine::Vec3;

namespace {

constexpr Vec3 kQuarterTurn{0, 0, 90};
constexpr float kTurnSeconds = 0.1f;

}  // namespace

void PipingInfo::OnFirstFrame() {
  // Ends of the line stay as authored and count as right from the start. Their list of right
  // rotations stays empty, so IsRightAt is false for them at any angle.
  if (type == PipingType::start_end) {
    rightPosition = true;
    return;
  }
  // A whole turn is not the same rotation as none, and it is a whole turn that the last tap asks for.
  const engine::Quat authored = GetObject().LocalRotation(), none = RotationOf({}),
                     whole = RotationOf(4.f * kQuarterTurn);
  // A piece authored at 0 starts at 90 and is tapped to 180, 270 and then 360, which matches
  // `whole`, not `none`.
  rightPositionList = Near(authored, none) || Near(authored, whole) ? std::vector{whole, none} : std::vector{authored};
  // Reads the authored angle, so it has to come before ChangeStartRotation. A straight piece
  // authored at 0 is also right at 180, one tap from its start at 90.
  if (type == PipingType::pipe) rightPositionList.push_back(RotationOf(GetObject().LocalAngles() + 2.f * kQuarterTurn));
  ChangeStartRotation();
}

void PipingInfo::ChangeStartRotation() {
  const Vec3 angles = GetObject().LocalAngles() + kQuarterTurn;
  GetObject().SetLocalAngles(angles);
  rightPosition = IsRightAt(angles);
}

bool PipingInfo::IsRightAt(Vec3 angles) const {
  return std::ranges::any_of(rightPositionList, [&](engine::Quat right) { return Near(right, RotationOf(angles)); });
}

void PipingController::OnFirstFrame() {
  Enable = true;
  pipingInfo = Get<PipingInfo>();
}

void PipingController::TouchUp(engine::Gesture& gesture) {
  if (!Enable || !gesture.Picked(GetObject())) return;
  rightPosition ? Cancel() : Rotation();
  // Comes after the turn, so the hint is chosen by the new verdict. A tap that is ignored because
  // a turn is still running restarts the wait too.
  Workshop::TutorialManager::Instance()->SetState(Workshop::gameState::piping);
}

Vec3 PipingController::AQuarterOn() const {
  const Vec3 angles = GetObject().LocalAngles();
  // Drops any fraction that an earlier turn left, so that it is not carried on: 90.001 leads to
  // 180.
  return Vec3{angles.x, angles.y, std::trunc(angles.z)} + kQuarterTurn;
}

void PipingController::Rotation() {
  // A target taken in the middle of a turn would be off the quarters: from 45 it would be 135.
  if (tween.IsPlaying()) return;
  const Vec3 target = AQuarterOn();
  rightPosition = pipingInfo->IsRightAt(target);
  // IsRightAt never holds for a start_end piece, so copying the verdict would make it wrong for
  // good at the first tap and the board unsolvable.
  if (pipingInfo->Type() != PipingType::start_end) pipingInfo->rightPosition = rightPosition;
  if (rightPosition) Qor::AudioController::PlaySound("piping");
  tween = engine::tween::LocalTurnTo(this, target, kTurnSeconds);
  PressPiping();
}

void PipingController::Cancel() {
  if (tween.IsPlaying()) return;
  Qor::AudioController::PlaySound("detali no");
  // Both angles are read now, before anything moves, so a piece at 90 goes to 180 and returns to
  // 90. The verdict stays as it is and PressPiping is not raised.
  tween = engine::Sequence(this)
              .Then(engine::tween::LocalTurnTo(this, AQuarterOn(), kTurnSeconds))
              .Then(engine::tween::LocalTurnTo(this, GetObject().LocalAngles(), kTurnSeconds));
}

void LevelInfo::Describe(engine::Fields<LevelInfo>& fields) {
  fields.Add("levelNumber", &LevelInfo::levelNumber);
  fields.Add("fon", &LevelInfo::fon);
  fields.Add("levelPosition", &LevelInfo::levelPosition);
  fields.Add("lampPosition", &LevelInfo::lampPosition);
  fields.Add("lampAnglePosition", &LevelInfo::lampAnglePosition);
  fields.Add("pipingInfoList", &LevelInfo::pipingInfoList);
  fields.Add("pipingListControllers", &LevelInfo::pipingListControllers);
}

void Lamp::Describe(engine::Fields<Lamp>& fields) {
  fields.Required("lampTransform", &Lamp::lampTransform);
  fields.Required("spark", &Lamp::spark);
  fields.Required("lampAnimator", &Lamp::lampAnimator);
}

void Lamp::TurnOn() {
  spark->Play();
  lampAnimator->SetTrigger("Shine");
}

void Lamp::TurnOff() {
  spark->Stop();
  lampAnimator->SetTrigger("StopShine");
}

void Lamp::SetLampPosition(Vec3 position, float angle) {
  lampTransform->SetPosition(position);
  // The angle is relative to the parent, unlike the position, and any tilt about x or y is
  // cleared.
  lampTransform->SetLocalAngles({0, 0, angle});
}
