/*
 * Turns touches on the pump into strokes, and strokes into stages of the repair. The touch
 * handlers end in `ButtonUp`, which sets the animator going; `PlusCountPump` counts and tells the
 * road.
 */
#include "game/firebrigade/road/pump.h"

#include "game/firebrigade/road/road_location.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr int kStrokesToMend = 10;

}  // namespace

void Pump::Describe(Fields<Pump>& fields) {
  fields.Add("isDeActive", &Pump::isDeActive);
  fields.Required("pump_SFX", &Pump::pump_SFX);
  fields.Operation("PlayAnimation", &Pump::PlayAnimation);
  fields.Operation("PlusCountPump", &Pump::PlusCountPump);
  fields.Operation("PlaySound", &Pump::PlaySound);
}

void Pump::Init() {
  PlayAnimation(0);
  countPumpClick = 0;
}

void Pump::PlusCountPump() {
  ++countPumpClick;
  // The fifth stroke shows the truck half mended; the tenth mends it and starts the count again
  // for the next breakdown.
  if (countPumpClick == kStrokesToMend / 2) {
    RoadLocation::Instance->PlayAnimationCrash(CarAnimationsController::kHalfMended);
  } else if (countPumpClick == kStrokesToMend) {
    RoadLocation::Instance->PlayAnimationCrash(CarAnimationsController::kMended);
    countPumpClick = 0;
  }
}

void Pump::PlaySound() { Qor::AudioController::PlaySound(pump_SFX); }

void Pump::ButtonUp() {
  isActive = false;
  PlayAnimation(1);
}

bool Pump::OnTouchDown(Vec2) {
  TakeFocus();
  ButtonDown();
  return true;
}

bool Pump::OnTouchUp(Vec2 point) {
  // The manager may deliver the same release again once the focus is dropped; this keeps it from
  // asking for another stroke.
  if (!focus) return true;
  DropFocus();
  // A finger that slid off has already started its stroke in `OnTouchMove`.
  if (IsOnCollider(point)) ButtonUp();
  return true;
}

bool Pump::OnTouchMove(Vec2 point) {
  if (focus) IsOnCollider(point) ? ButtonDown() : ButtonUp();
  return true;
}

bool Pump::OnTouchExit(Vec2) {
  focus = false;
  ButtonUp();
  return true;
}
