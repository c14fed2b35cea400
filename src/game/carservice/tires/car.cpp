/*
 * Drives a customer's car in, shows what is wrong with its wheels by swapping attachments in the
 * rig's slots, and tilts it on the jack. GetCar draws one set of damages and dresses the right
 * side; AssignDamageNextSide later reads the left side from the same set. For the jack, SetPivot
 * comes first, StartJackControl sets a flag, and OnFrame turns the pivot until Tilt refuses. Gauge
 * readings arrive through an event and choose the pumping clips.
 */
#include "game/carservice/tires/car.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "game/carservice/tires/manometer.h"

namespace TireService_2 {
namespace {

using engine::Rig;

constexpr std::string_view kBackWheel = "koleso zad zdute";
constexpr std::string_view kCap = "disc";

constexpr float kLiftedOnFront = 10;
constexpr float kLiftedOnBack = 350;
/// Lets a car that rests at the top start on its way down.
constexpr float kWindowSlack = 0.1f;

struct TiltEvents {
  engine::Event<> lifted, down;
};
engine::PerRun<TiltEvents> tilt_events;

std::string_view CapOf(std::string_view wheel) {
  return wheel == kBackWheel ? "koleso zad Nakladka" : "koleso per Nakladka";
}

// Counts on the three bolt values standing in a row in TypeDamage: Wheel_1_Bolt gives 1 and
// Wheel_3_Bolts, two places on, gives 3.
int MissingBolts(TypeDamage type) { return static_cast<int>(type) - static_cast<int>(TypeDamage::Wheel_1_Bolt) + 1; }

/// Empty for a value that is no band.
std::string PressureClip(std::string_view wheel, StateWheel from, StateWheel to) {
  if (to < StateWheel::state_1 || to > StateWheel::state_4) return {};
  // The bands run from 1, round, to 4, flat, so a rising number means that air is being lost. For
  // "Front", 2 to 3 gives "PumpUpFrontWheelFailed2", 3 to 2 gives "PumpUpFrontWheel2", and staying
  // at 4 gives "IdleBrokenFrontWheel".
  const int fullness = static_cast<int>(StateWheel::state_4) - static_cast<int>(to);
  if (from < to && to != StateWheel::state_1) return fmt::format("PumpUp{}WheelFailed{}", wheel, fullness + 1);
  if (to == StateWheel::state_4) return fmt::format("IdleBroken{}Wheel", wheel);
  return fmt::format("PumpUp{}Wheel{}", wheel, fullness);
}

}  // namespace

void Car::Describe(engine::Fields<Car>& fields) {
  fields.Inherit<CarBase>();
  fields.Add("boltsFrontWheel", &Car::boltsFrontWheel);
  fields.Add("boltsBackWheel", &Car::boltsBackWheel);
  fields.Add("jackSpeed", &Car::jackSpeed);
  fields.Required("pivotFrontWheel", &Car::pivotFrontWheel);
  fields.Required("pivotBackWheel", &Car::pivotBackWheel);
  fields.Add("fingers", &Car::fingers);
}

engine::Event<>& Car::CarLifted() { return tilt_events->lifted; }
engine::Event<>& Car::CarDown() { return tilt_events->down; }

void Car::OnFirstFrame() {
  CarBase::OnFirstFrame();
  // The event belongs to the class and not to one gauge, so OnDestroy has to take this handler off
  // again.
  Manometer::WheelStateEvent() += {this, &Car::ManometerStateHandler};
}

void Car::OnDestroy() { Manometer::WheelStateEvent() -= {this, &Car::ManometerStateHandler}; }

void Car::GetCar() {
  engine::log::Info("GetCar: {}", Label());
  AssignRandomCar(true);
  // Comes before the drive because it settles `animationTypeRiding`, which DriveTo is given; the
  // other two clip names are read on arrival.
  AssignDamage();
  arrival = DriveTo(*parking, animationTypeRiding).Ease(engine::Ease::OutQuad).OnComplete(this, [this] {
    SetAnimation(animationTypeStopping, Rig::kOnce);
    MakeOrder();
  });
}

void Car::MakeOrder() {
  Order();
  SetAnimation(animationTypeParking, Rig::kOnce);
}

void Car::transformPositionCarStartPoint() {
  arrival.Kill();
  CarBase::transformPositionCarStartPoint();
}

void Car::AssignDamage() {
  const ListDamagesCreator& damages = listDamages.emplace();
  // 0 and 1 are the right side's front and back wheels in CarSides.
  for (const int i : {0, 1}) {
    engine::log::Info("AssignDamage: i={}", i);
    assignWheelsDamages(damages[static_cast<CarSides>(i)], i == 0 ? kFrontWheel : kBackWheel);
  }
  ChooseAnimations(damages[CarSides::rightSide_frontWheel], damages[CarSides::rightSide_backWheel]);
}

void Car::ChooseAnimations(TypeDamage front, TypeDamage back) {
  const auto either = [&](TypeDamage type) { return front == type || back == type; };
  const auto choose = [this](const std::string& ending) {
    animationTypeRiding = "Riding" + ending;
    animationTypeStopping = "Stopping" + ending;
    animationTypeParking = "Idle" + ending;
  };
  // The order of the tests matters: a Broken front wheel beside a Normal back one would match the
  // last test as well.
  if (either(TypeDamage::Broken)) {
    choose("FlatTireFront");
  } else if (either(TypeDamage::BlowAway)) {
    choose("BrokenFrontWheel");
  } else if (either(TypeDamage::Normal) || either(TypeDamage::Wheel_1_Bolt)) {
    choose("");
  }
}

void Car::AssignDamageNextSide() {
  engine::log::Info("AssignDamageNextSide: ");
  const TypeDamage front = ListDamages()[CarSides::leftSide_frontWheel];
  if (front == TypeDamage::BlowAway) SetAnimation("IdleBrokenFrontWheel", Rig::kOnce);
  if (front == TypeDamage::Broken) SetAnimation("IdleFlatTireFront", Rig::kOnce);
  assignWheelsDamages(front, kFrontWheel);

  const TypeDamage back = ListDamages()[CarSides::leftSide_backWheel];
  if (back == TypeDamage::BlowAway) SetAnimation("IdleBrokenBackWheel", Rig::kOnce);
  if (back == TypeDamage::Broken) {
    ResetAnimation();
    SetAnimation("IdleFlatTireBack", Rig::kOnce);
  }
  assignWheelsDamages(back, kBackWheel);
}

void Car::assignWheelsDamages(TypeDamage type, std::string_view wheel) {
  engine::log::Info("assignWheelsDamages: {} / {}", engine::NameOf(type), wheel);
  switch (type) {
    case TypeDamage::BlowAway:
      SetAttachment(wheel, fmt::format("{}3", wheel));
      break;
    case TypeDamage::Broken:
      SetAttachment(wheel, kBrokenWheel);
      // Hides no bolt, but makes Bolts() answer with this wheel's list.
      hideBolts(0, wheel);
      break;
    case TypeDamage::Wheel_1_Bolt:
    case TypeDamage::Wheel_2_Bolts:
    case TypeDamage::Wheel_3_Bolts:
      hideBolts(MissingBolts(type), wheel);
      [[fallthrough]];
    case TypeDamage::Normal:
    case TypeDamage::Pumped:
      SetAttachment(wheel, wheel);
      break;
  }
  SetAttachment(CapOf(wheel), type == TypeDamage::Broken ? "" : kCap);
}

void Car::hideBolts(int quantity, std::string_view wheel) {
  bolts = wheel == kFrontWheel ? boltsFrontWheel : boltsBackWheel;
  for (int i = 0; i < quantity && i < std::ssize(bolts); ++i) bolts[i]->SetActive(false);
}

void Car::AssignWheel(std::string_view side, std::string_view type) {
  engine::log::Info("AssignWheel: {} / {}", side, type);
  const std::string_view wheel = side == "back" ? kBackWheel : side == "front" ? kFrontWheel : "";
  // Only "new" touches the cap; "broken" and "zero" leave its slot as it was.
  if (type == "broken") {
    SetAttachment(wheel, kBrokenWheel);
  } else if (type == "zero") {
    SetAttachment(wheel, "");
  } else if (type == "new") {
    SetAttachment(wheel, wheel);
    SetAttachment(CapOf(wheel), kCap);
  }
}

// Must run before the jack starts, since OnFrame and Tilt use the pivot and the window set here.
// The front pivot's window runs from 0 to 10 degrees. The back one's runs from 349.9 to 360,
// because there the car tilts the other way, from 360 down to 350.
void Car::SetPivot(std::string_view side) {
  const bool front = side == "front";
  pivotWheel = front ? pivotFrontWheel : pivotBackWheel;
  range_2 = front ? 0 : kLiftedOnBack - kWindowSlack;
  range_1 = front ? kLiftedOnFront : 360;
}

void Car::StartJackControl(const std::string& state) {
  if (state == "up") liftCar(true);
  if (state == "down") lowerCar(true);
}

void Car::liftCar(bool state) {
  lift = state;
  if (state) lower = false;
}

void Car::lowerCar(bool state) {
  lower = state;
  if (state) lift = false;
}

void Car::OnFrame() {
  const float step = jackSpeed * engine::clock::Delta();
  // Tilt refuses only once the angle has passed its end, so the snap below puts the car exactly
  // there. Listeners run before the snap and still see the overshot angle.
  if (lift && !Tilt(step)) {
    CarLifted()();
    pivotWheel->SetLocalAngle(pivotWheel == pivotBackWheel ? kLiftedOnBack : kLiftedOnFront);
    lift = false;
  }
  if (lower && !Tilt(-step)) {
    CarDown()();
    pivotWheel->SetLocalAngle(0);
    lower = false;
  }
}

bool Car::Tilt(float degrees_up) {
  const float angle = pivotWheel->LocalAngle();
  // Zero is let through as the resting angle, which lies outside both windows; without that no
  // lift could begin. On the front pivot, a step of 0.1 down from 0.05 leaves the window, and the
  // next call answers false.
  if (angle != 0 && (angle <= range_2 || angle > range_1)) return false;
  pivotWheel->TurnBy(pivotWheel == pivotBackWheel ? -degrees_up : degrees_up);
  return true;
}

void Car::ManometerStateHandler(int, StateWheel state) {
  const std::string clip = PressureClip(flatTireFrontWheel ? "Front" : "Back", currentState, state);
  if (!clip.empty()) SetAnimation(clip, Rig::kOnce);
  currentState = state;
}

}  // namespace TireService_2
