/*
 * Turns a finger's circling round a bolt into the bolt's depth. A drag gives an angle, from which
 * come the wrench's turn, the indicator and screwAmount, while OnFrame keeps the wrench on the
 * moving head. With less than a third of the turn left, FinishRotation shuts out further drags and
 * tweens the rest; Leave then raises boltScrewed and destroys the wrench.
 */
#include "game/carservice/tires/wrench.h"

#include "engine/tween/placement.h"

namespace TireService_2 {
namespace {

namespace gestures = engine::gestures;
namespace tween = engine::tween;
using engine::Vec2;
using engine::Vec3;

constexpr float kHelperDelay = 2;
constexpr float kFinishSeconds = 0.4f;

// Of the finger, in degrees.
constexpr float kStartOfTurn = 180;
constexpr float kAboveBolt = -90;
constexpr float kLongestJump = 90;
constexpr float kDoneWithLeft = 120;

}  // namespace

void Wrench::Describe(engine::Fields<Wrench>& fields) {
  fields.Add("startingRotation", &Wrench::startingRotation);
  fields.Add("helper", &Wrench::helper);
}

void Wrench::OnEnable() {
  Listen(gestures::OnDragStart(), {this, &Wrench::OnDragStart});
  Listen(gestures::OnDrag(), {this, &Wrench::OnDrag});
  Listen(gestures::OnDragEnd(), {this, &Wrench::OnDragEnd});
  finished = false;
}

void Wrench::OnFirstFrame() {
  OnFrame();
  GetObject().SetAngles(startingRotation);
  if (helper) helperCoroutine = Start(ShowHelperDelayed(kHelperDelay));
  SetIndicatorValue();
}

void Wrench::OnDestroy() {
  DeactivateHelper();
  if (indicator) indicator->GetObject().SetActive(false);
}

engine::Routine Wrench::ShowHelperDelayed(float seconds) {
  co_await engine::Seconds{seconds};
  helper->SetActive(true);
}

void Wrench::DeactivateHelper() {
  // Stopping the routine first keeps a helper that is still waiting its 2 seconds from appearing
  // later.
  helperCoroutine.Stop();
  if (helper) helper->SetActive(false);
}

float Wrench::FingerAngle(const engine::Gesture& gesture) const {
  const Vec2 touchPosition(currentCamera->ScreenToWorld(gesture.position));
  return engine::TurnBetween(180, engine::AngleOf(touchPosition - screw->GetObject().XY()));
}

void Wrench::OnDragStart(engine::Gesture& gesture) {
  if (!IsTurnedBy(gesture)) return;
  indicator->GetObject().SetActive(true);
  DeactivateHelper();
  startTouchRotation = FingerAngle(gesture);
}

void Wrench::OnDrag(engine::Gesture& gesture) {
  if (!IsTurnedBy(gesture)) return;
  float angle = FingerAngle(gesture);
  const float last_angle = rotation - kStartOfTurn;
  // Sends the turn back to its start if the finger skips ahead by more than 90 degrees, say from
  // 100 to 5, or passes the top.
  if (last_angle - angle > kLongestJump || angle < kAboveBolt) angle = kStartOfTurn;
  GetObject().SetAngles(startingRotation + Vec3{0, 0, angle - startTouchRotation});

  rotation = angle + kStartOfTurn;
  SetIndicatorValue();
  // With 270 degrees left a bolt is 0.75 in when unscrewing and 0.25 in when screwing.
  screw->screwAmount = unscrewing ? rotation / 360 : 1 - rotation / 360;
  screw->head->SetAngles(startingRotation + Vec3{0, 0, rotation});
  if (rotation < kDoneWithLeft) FinishRotation();
}

void Wrench::OnDragEnd(engine::Gesture& gesture) {
  // After FinishRotation this no longer holds, so the indicator stays for the closing tweens and
  // OnDestroy hides it.
  if (IsTurnedBy(gesture)) indicator->GetObject().SetActive(false);
}

void Wrench::FinishRotation() {
  finished = true;
  tween::To(indicator, indicator->value, 1, kFinishSeconds);
  tween::To(screw, screw->screwAmount, unscrewing ? 0 : 1, kFinishSeconds);
  tween::LocalTurnTo(this, startingRotation, kFinishSeconds).OnComplete(this, &Wrench::Leave);
}

void Wrench::Leave() {
  if (unscrewing) screw->GetObject().SetActive(false);
  boltScrewed();
  GetObject().Destroy();
}

}  // namespace TireService_2
