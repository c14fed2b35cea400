/*
 * Moves tray wheels under the finger and turns the wheels that the axes show. A tray wheel follows
 * the pointer from touch to release and then raises `SetAxis`; its collider stays off until
 * `Settle`, so a listener has to send it back with `TurnBackCogwheel` or `Reset`. On the axes,
 * `Mount` chooses the visible wheel, `Meshes` tells whether two wheels touch, and `DriveBy` hands
 * the turning from one to the next. A driver therefore needs its own speed and direction before
 * the wheels that it drives.
 */
#include "game/carservice/workshop/gears/cogwheels.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "game/carservice/workshop/tutorial_manager.h"

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kShrinkRate = 2;  // of what is left, a second
constexpr Vec3 kBelowTheScreen{0, -10, 0};
constexpr float kDropSpeed = 10;
constexpr float kMotorDegreesASecond = -50;
constexpr Vec3 kMotorImageOffset{0, 0, -0.1f};

}  // namespace

void CogwheelController::Describe(engine::Fields<CogwheelController>& fields) {
  fields.Add("speed", &CogwheelController::speed);
  fields.Required("color", &CogwheelController::color);
}

// Home is noted once, before a touch changes place or scale. `turnBack`, `Reset` and `Settle` all
// go back to these values.
void CogwheelController::OnWake() {
  startPosition = GetObject().Position();
  startScale = GetObject().LocalScale();
}

void CogwheelController::OnEnable() {
  Listen(engine::gestures::OnTouchStart(), {this, &CogwheelController::TouchStart});
  Listen(engine::gestures::OnTouchUp(), {this, &CogwheelController::TouchUp});
}

void CogwheelController::TouchStart(engine::Gesture& gesture) {
  if (!gesture.Picked(GetObject())) return;
  GetObject().SetLocalScale(1.f);
  // The handle is kept because `FollowFinger` never ends by itself; `TouchUp` stops it.
  TransformPosition = Start(FollowFinger());
  Workshop::TutorialManager::Instance()->SetState(Workshop::gameState::cogwheel);
}

void CogwheelController::TouchUp(engine::Gesture& gesture) {
  if (!gesture.Picked(GetObject())) return;
  // Stopped before the event, or the next frame would pull the wheel back to the finger after a
  // listener has moved it.
  TransformPosition.Stop();
  SetAxis(*this);
}

engine::Routine CogwheelController::FollowFinger() {
  Get<engine::Collider>()->SetEnabled(false);
  while (true) {
    GetObject().SetPosition({Vec2(cameraMain->ScreenToWorld(engine::input::PointerPosition())), 0});
    co_await engine::NextFrame{};
  }
}

engine::Routine CogwheelController::turnBack() {
  Object& wheel = GetObject();
  while (!engine::Near(wheel.Position(), startPosition) && !engine::Near(wheel.LocalScale(), startScale)) {
    const float seconds = engine::clock::Delta();
    wheel.SetPosition(engine::MoveTowards(wheel.Position(), startPosition, speed * seconds));
    // Covers a share of the remaining difference: at 0.02 s a frame that is 4%, so from 1 towards
    // 0.5 the first step gives 0.98.
    wheel.SetLocalScale(engine::Lerp(wheel.LocalScale(), startScale, kShrinkRate * seconds));
    co_await engine::NextFrame{};
  }
  // The easing only comes near the tray scale; this sets it exactly and lets the wheel be touched
  // again.
  Settle();
}

void CogwheelController::Reset() {
  GetObject().SetPosition(startPosition);
  Settle();
}

void CogwheelController::Settle() {
  GetObject().SetLocalScale(startScale);
  Get<engine::Collider>()->SetEnabled(true);
}

void TorqueScript::Describe(engine::Fields<TorqueScript>& fields) {
  fields.Add("point", &TorqueScript::point);
  fields.Add("point_2", &TorqueScript::point_2);
  fields.Add("turnLeft", &TorqueScript::turnLeft);
  fields.Required("CogQuantity", &TorqueScript::CogQuantity);
  fields.Operation("SetSpeed", &TorqueScript::SetSpeed);
  fields.Operation("AnimationHideCogwheel", &TorqueScript::AnimationHideCogwheel);
}

// The angle is only stored here; `OnDisable` applies it.
void TorqueScript::SetRadius(float join, float tooth, float rest_angle) {
  SizedCogwheel::SetRadius(join, tooth);
  rest_angle_ = rest_angle;
}

// Lays out the marks that `DriveBy` aligns. `CogQuantity` must not be 0, as it divides here. With
// 18 teeth the step is 20 degrees: `point_2` lies 10 degrees on from `point`, in the gap, and the
// copies at 20, 40 and so on to 360, the last on `point` itself.
void TorqueScript::OnWake() {
  if (!point) return;
  const int whole_degrees = 360 / CogQuantity;  // a tooth's step, the remainder dropped
  const auto step = static_cast<float>(whole_degrees);
  if (!point_2) point_2 = CopyPoint("point_2", step / 2);
  for (int tooth = 1; tooth <= CogQuantity; ++tooth) {
    points_1.push_back(CopyPoint("point_1", step * static_cast<float>(tooth)));
  }
}

Ref<Object> TorqueScript::CopyPoint(std::string name, float degrees_on) {
  // A child of the wheel, so that the mark turns with it.
  const Ref<Object> copy = engine::Instantiate(point, &GetObject());
  copy->SetName(std::move(name));
  copy->SetLocalPosition(engine::RotationOf({0, 0, degrees_on}) * point->LocalPosition());
  return copy;
}

void TorqueScript::OnFrame() { GetObject().TurnBy((turnLeft ? speed : -speed) * engine::clock::Delta()); }

bool TorqueScript::Meshes(const TorqueScript& other) const {
  const float distance = glm::distance(GetObject().Position(), other.GetObject().Position());
  // Wheels of one axis share a place, so distance 0 means no contact. Reaches of 1.5 and 1 mesh
  // below 2.5, but not at 2.5.
  return distance != 0 && distance < RadiusCogwheel() + other.RadiusCogwheel();
}

void TorqueScript::DriveBy(const TorqueScript& driver) {
  turnLeft = !driver.turnLeft;
  // Both rims pass the same number of teeth a second: 18 teeth at 10 degrees a second drive 9
  // teeth at 20.
  speed = driver.speed * static_cast<float>(driver.CogQuantity) / static_cast<float>(CogQuantity);
  // Without marks the wheel still turns properly at its new speed; only the alignment is left out.
  if (!point_2 || driver.points_1.empty()) return;

  const Vec2 middle = GetObject().XY(), driver_middle = driver.GetObject().XY();
  // The spot on the driver's body that faces this wheel. The two middles must differ, which
  // `Meshes` makes sure of.
  const Vec2 contact = driver_middle + engine::Normalized(middle - driver_middle) * driver.RadiusJoin();
  const Vec2 tooth = driver.ToothNearest(contact);
  // Seen from this middle, with the tooth at 170 degrees and the gap at 150, the wheel turns by
  // 20.
  GetObject().TurnBy(engine::AngleOf(tooth - middle) - engine::AngleOf(point_2->XY() - middle));
}

// `points_1` must not be empty, as `min` needs an element; `DriveBy` checks that first.
Vec2 TorqueScript::ToothNearest(Vec2 place) const {
  return std::ranges::min(points_1, {}, [&](const auto& tooth) { return glm::distance(tooth->XY(), place); })->XY();
}

void TorqueScript::AnimationHideCogwheel() {
  // Set at once, so that `Turns` is already false while the wheel is still falling.
  speed = 0;
  Start(HideCogwheel());
}

engine::Routine TorqueScript::HideCogwheel() {
  Object& wheel = GetObject();
  while (engine::Camera::Main()->Sees(Get<engine::Sprite>()->Bounds(), wheel.Position().z)) {
    wheel.SetPosition(engine::MoveTowards(wheel.Position(), kBelowTheScreen, kDropSpeed * engine::clock::Delta()));
    co_await engine::NextFrame{};
  }
  // Back in place before it is switched off, so that it is on its axis when shown again. Switching
  // it off also restores the rest angle through `OnDisable`.
  wheel.SetPosition(startPosition);
  wheel.SetActive(false);
}

void AxisController::Describe(engine::Fields<AxisController>& fields) {
  fields.Required("list", &AxisController::list);
  fields.Add("axisNumber", &AxisController::axisNumber);
  fields.Add("color", &AxisController::color);
  fields.Add("mainAxis", &AxisController::mainAxis);
}

void AxisController::OnEnable() {
  if (axisNumber == 0) engine::log::Info("{} назначь номер оси!", GetObject().Label());
}

// The motor's picture is a copy of the axis object without its collider and `AxisController`. It
// can spin in `OnFrame` while the axis itself stays still.
void AxisController::OnFirstFrame() {
  if (!mainAxis) return;
  mainAxisImage = engine::Instantiate(&GetObject(), GetObject().Position() + kMotorImageOffset, GetObject().Parent());
  mainAxisImage->SetParent(&GetObject());
  if (const auto collider = mainAxisImage->Get<engine::Collider>()) collider->Remove();
  const auto twin = mainAxisImage->Get<AxisController>();
  twin->SetEnabled(false);  // or it makes a copy of its own before it is gone
  twin->Remove();
}

void AxisController::OnFrame() {
  if (mainAxisImage) mainAxisImage->TurnBy(kMotorDegreesASecond * engine::clock::Delta());
}

// The name has to match exactly. The result is null if this axis has no such wheel.
Ref<TorqueScript> AxisController::GetCogwheel(std::string_view name) const {
  const auto found = std::ranges::find_if(list, [&](const auto& wheel) { return wheel->Name() == name; });
  return found == list.end() ? nullptr : *found;
}

// `wheel` must not be null. Mounting the one already shown switches it off and on, which puts it
// back to its rest angle.
void AxisController::Mount(Ref<TorqueScript> wheel) {
  if (ActiveCogwheel) ActiveCogwheel->GetObject().SetActive(false);
  ActiveCogwheel = wheel;
  wheel->GetObject().SetActive(true);
}
