/*
 * Drives a car between three points with tweens and dresses its rig. Each drive starts in DriveTo,
 * is kept in twn and does its follow-up on completion: GetCar orders, MoveAway calls back and
 * returns the car to its start, MoveParking calls back and plays the stop. The shorter overloads
 * lead to the virtual forms that take animation names, so a subclass can step in there. Colour
 * names are looked up in color_dict, which OnWake fills, so painting by name has to come later.
 */
#include "game/carservice/car/car_base.h"

#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/tween/placement.h"
#include "services/audio/audio_controller.h"

using engine::Rig;

namespace {

constexpr int kBodyStyles = 2;

}  // namespace

void CarBase::Describe(engine::Fields<CarBase>& fields) {
  fields.Add("carTransform", &CarBase::carTransform);
  fields.Required("carAnimation", &CarBase::carAnimation);
  fields.Add("start", &CarBase::start);
  fields.Add("finish", &CarBase::finish);
  fields.Add("parking", &CarBase::parking);
  fields.Add("speed", &CarBase::speed);
  fields.Add("color", &CarBase::color);
  fields.Add("hasWheelAttachment", &CarBase::hasWheelAttachment);
  fields.Operation("GetCar", static_cast<void (CarBase::*)()>(&CarBase::GetCar));
  fields.Operation("MoveAway", static_cast<void (CarBase::*)()>(&CarBase::MoveAway));
}

void CarBase::OnFirstFrame() {
  if (!carTransform) return engine::log::Info("CarTaransform is null!");
  carTransform->SetPosition(start->Position());
}

engine::Tween CarBase::DriveTo(const engine::Object& place, std::string_view ridingType) {
  Qor::AudioController::PlaySound("GetCar");
  SetAnimation(ridingType, Rig::kLoop);
  // With 12 units to go and a speed of 4 this takes 4 seconds as it stands, and 3 once the caller
  // adds BySpeed.
  return engine::tween::LocalMoveXTo(carTransform, place.Position().x, speed);
}

void CarBase::GetCar(std::string_view ridingType, std::string_view stoppingType, bool setSpeedBased) {
  twn = DriveTo(*parking, ridingType).BySpeed(setSpeedBased);
  // The name is copied into a string because the lambda runs on arrival, when the caller's text
  // may be gone.
  twn.OnComplete(this, [this, stopping = std::string(stoppingType)] {
    SetAnimation(stopping, Rig::kOnce);
    MakeOrder();
  });
}

void CarBase::MoveAway(std::string_view ridingType, Completion method) {
  twn = DriveTo(*finish, ridingType).BySpeed();
  twn.OnUpdate(this, [this] {
    if (hasWheelAttachment) SetAttachment(kFrontWheel, kFrontWheel);
  });
  twn.OnComplete(this, [this, method] {
    // Called without a test, and MoveAway() passes an empty Completion, so an empty one has to be
    // callable.
    method();
    transformPositionCarStartPoint();
  });
}

void CarBase::MoveParking(std::string_view ridingType, Completion onCompleteCallback) {
  twn = DriveTo(*parking, ridingType).BySpeed();
  twn.OnComplete(this, [this, onCompleteCallback] {
    onCompleteCallback();
    SetAnimation("Stopping", Rig::kOnce);
  });
}

void CarBase::transformPositionCarStartPoint() {
  // An unfinished drive would pull the car away from the start again on its next update.
  twn.Kill();
  carTransform->SetPosition(start->Position());
  CarLeft();
}

void CarBase::AssignRandomCar(bool setDefaultSkin) {
  if (setDefaultSkin) return;
  const int style = engine::chance::Range(1, kBodyStyles + 1);
  const auto paint = static_cast<CarColor>(engine::chance::Range(0, static_cast<int>(CarColor::Purple)));
  // Style 2 with Blue gives the skin Car2Blue.
  carAnimation->SetSkin(fmt::format("Car{}{}", style, engine::NameOf(paint)));
}

void CarBase::CarAnimationsInitialize(bool overwrite) {
  if (overwrite) carAnimation->Reset();
}

void CarBase::SetAttachment(std::string_view slot, std::string_view attachment) {
  engine::log::Info("SetAttachment: {}> {}", slot, attachment);
  carAnimation->SetAttachment(slot, attachment);
}

void CarBase::SetColor(std::string_view colorName) {
  for (const std::string_view slot : WholeDetails) {
    if (carAnimation->HasSlot(slot)) SetDetailColor(slot, colorName);
  }
}

void CarBase::SetDetailColor(std::string_view slot, std::string_view colorName) {
  if (const auto entry = color_dict.find(colorName); entry != color_dict.end()) SetDetailColor(slot, entry->second);
}

void CarBase::wheelSpeed(float value) {
  carAnimation->speed = value;
  engine::log::Info("{}", value);
}
