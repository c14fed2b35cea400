/*
 * Moves a finger picture by one of three patterns, chosen by `state`. The swipes are stepped in
 * `OnFrame`, while `touch` starts one endless tween on the first frame and needs no stepping. `On`
 * and `Off` switch the picture and the guarded tool together through `Show`; the motion itself
 * runs on while the picture is hidden.
 */
#include "game/carservice/tools/finger_swipe.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/tween/placement.h"

namespace {

constexpr float kPulseSwell = 0.2f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void FingerSwipe::Describe(engine::Fields<FingerSwipe>& fields) {
  fields.Add("touchHandler", &FingerSwipe::touchHandler);
  fields.Add("finger", &FingerSwipe::finger);
  fields.Add("state", &FingerSwipe::state);
  fields.Add("startPosition", &FingerSwipe::startPosition);
  fields.Add("targetPositionSwipe", &FingerSwipe::targetPositionSwipe);
  fields.Add("speed", &FingerSwipe::speed);
  fields.Add("targetPositionTouch", &FingerSwipe::targetPositionTouch);
  fields.Add("image", &FingerSwipe::image);
  fields.Operation("On", &FingerSwipe::On);
  fields.Operation("Off", &FingerSwipe::Off);
  fields.Operation("SetTarget", &FingerSwipe::SetTarget);
  fields.Operation("SetStartPosition", &FingerSwipe::SetStartPosition);
}

void FingerSwipe::OnWake() {
  FindOwnParts();
  image->SetEnabled(false);
}

void FingerSwipe::FindOwnParts() {
  // Waking, `Show` and `SetStartPosition` all come here, so it does not matter which of them is
  // called first.
  if (!finger) finger = GetObject().Child(0);
  if (!image) image = finger->Get<engine::Sprite>();
}

void FingerSwipe::OnFirstFrame() {
  startFingerScale = finger->LocalScale();
  if (state != State::touch) return;
  if (targetPositionTouch) finger->SetPosition(targetPositionTouch->Position());
  // From a scale of 1 it swells to 1.2 in half a second, then takes as long to shrink back.
  engine::tween::ScaleTo(finger, startFingerScale + kPulseSwell, kPulseSeconds)
      .Loops(engine::Tween::kForever, engine::LoopKind::Yoyo);
}

void FingerSwipe::OnFrame() {
  if (state == State::swipe) {
    // Arrival is noticed a frame late, so the finger is drawn on the target before it jumps back
    // to the start.
    if (StepTowards(*targetPositionSwipe)) finger->SetPosition(startPosition->Position());
  } else if (state == State::swipe_2) {
    // The flag flips on arrival, and the way back begins on the next frame.
    if (StepTowards(moveToTarget ? *targetPositionSwipe : *startPosition)) moveToTarget = !moveToTarget;
  }
}

bool FingerSwipe::StepTowards(const engine::Object& place) {
  if (engine::Near(finger->Position(), place.Position())) return true;
  finger->SetPosition(engine::MoveTowards(finger->Position(), place.Position(), speed * engine::clock::Delta()));
  return false;
}

void FingerSwipe::On() {
  Show(true);
  if (targetPositionTouch) finger->SetPosition(targetPositionTouch->Position());
}

void FingerSwipe::Off() {
  Show(false);
  if (state == State::swipe) finger->SetPosition(startPosition->Position());
}

void FingerSwipe::Show(bool shown) {
  FindOwnParts();
  image->SetEnabled(shown);
  if (!touchHandler) return;
  touchHandler->SetEnabled(shown);
  // The box is switched along with the handler; a tool without one is fine.
  if (const auto box = touchHandler->Get<engine::BoxCollider>()) box->SetEnabled(shown);
}

void FingerSwipe::SetStartPosition(engine::Ref<engine::Object> start) {
  FindOwnParts();
  startPosition = start;
  finger->SetPosition(start->Position());
}
