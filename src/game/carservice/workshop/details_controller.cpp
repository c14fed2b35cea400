/*
 * Lets the player drag body parts, and puts them back when they miss. TouchStart takes a part into
 * the hand, and TouchUp raises the event whose listener picks TurnBack or HideObj. MakeReady works
 * out the place that TurnBack returns to.
 */
#include "game/carservice/workshop/details_controller.h"

#include "engine/physics/collider.h"
#include "game/carservice/workshop/trashcan.h"

namespace {

constexpr float kReturnSpeed = 5;

}  // namespace

void DetailsController::Describe(engine::Fields<DetailsController>& fields) {
  fields.Inherit<SpriteTouchHandler>();
  fields.Add("brokenDetail", &DetailsController::brokenDetail);
  fields.Add("type", &DetailsController::type);
  fields.Add("onCar", &DetailsController::onCar);
  fields.Add("broken", &DetailsController::broken);
  fields.Operation("MakeReady", &DetailsController::MakeReady);
}

void DetailsController::OnWake() {
  speed = kReturnSpeed;
  positionZ = GetObject().Position().z;
  ren = Get<engine::Sprite>();
  col = Get<engine::Collider>();
  offset = GetObject().Position() - ParentPosition();
}

engine::Vec3 DetailsController::ParentPosition() const {
  const auto parent = GetObject().Parent();
  return parent ? parent->Position() : engine::Vec3{};
}

void DetailsController::SetAtRest(bool at_rest) {
  readyChangePosition = at_rest;
  col->SetEnabled(at_rest);
  ren->SetEnabled(!at_rest);
}

void DetailsController::TouchStart(engine::Gesture& gesture) {
  // `readyChangePosition` is false from the start and during the way home, so a part can't be
  // grabbed in flight.
  if (!broken || !readyChangePosition || !gesture.Picked(GetObject())) return;
  SetAtRest(false);
  HoldItem(type);
  StartFollowFinger();
}

void DetailsController::TouchUp(engine::Gesture& gesture) {
  if (!gesture.Picked(GetObject())) return;
  StopFollowFinger();
  TouchUpEvent(*this);
}

// The pace is constant: at speed 5, a part 10 units from home takes 2 seconds. It counts as at
// rest on arrival, not before.
void DetailsController::TurnBack() {
  if (!broken) return;
  const float seconds = glm::distance(GetObject().XY(), engine::Vec2(startPosition)) / speed;
  engine::tween::MoveTo(this, startPosition, seconds).OnComplete(this, [this] {
    SetAtRest(true);
    PutBackItem(type);
  });
}

void DetailsController::HideObj(engine::Vec3 position) { Trashcan::Swallow(GetObject(), position, 0); }

void DetailsController::MakeReady(bool value) {
  GetObject().SetLocalScale(1.f);
  // The car may have moved since OnWake: a part 2 units right of its parent goes to x 2 when the
  // parent stands at 0.
  startPosition = offset + ParentPosition();
  GetObject().SetPosition(startPosition);
  col->SetEnabled(value);
  readyChangePosition = value;
}

void NewDetailController::TurnBack() {
  Ren()->picture = {};
  GetObject().SetPosition(startPosition);
}
