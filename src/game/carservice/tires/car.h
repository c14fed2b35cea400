#pragma once

#include <optional>
#include <vector>

#include "game/carservice/car/car_base.h"
#include "game/carservice/tires/damages.h"
#include "game/carservice/tools/finger_swipe.h"

namespace TireService_2 {

/// The tire service's customer: it shows its damaged wheels, tilts on the jack and swells with the gauge.
/// Its rig hangs under both pivots, with its front to the left.
class Car final : public CarBase {
 public:
  using Objects = std::vector<engine::Ref<engine::Object>>;
  using CarBase::GetCar;

  static void Describe(engine::Fields<Car>& fields);

  /// The tilt of any car has reached its end.
  static engine::Event<>& CarLifted();
  static engine::Event<>& CarDown();

  /// Takes the next set of damages, and arrives in `speed` seconds.
  void GetCar() override;
  void MakeOrder() override;
  void transformPositionCarStartPoint() override;
  void Release() {}

  const std::vector<engine::Ref<FingerSwipe>>& Fingers() const { return fingers; }
  /// Throws before the first arrival.
  const ListDamagesCreator& ListDamages() const { return listDamages.value(); }
  /// Of the wheel that was last found broken or short of bolts.
  const Objects& Bolts() const { return bolts; }

  // Wheels. A `wheel` is the name of its slot.

  void AssignDamage();
  void AssignDamageNextSide();
  void assignWheelsDamages(TypeDamage type, std::string_view wheel);
  void hideBolts(int quantity, std::string_view wheel);
  /// `side` is "front" or "back"; `type` is "broken", "zero" (no wheel) or "new".
  void AssignWheel(std::string_view side, std::string_view type);

  // The jack

  /// The wheel that stays on the ground: "front", or else the back one.
  void SetPivot(std::string_view side);
  /// "up" or "down".
  void StartJackControl(const std::string& state);
  void StopJackControl() { lift = lower = false; }

  // The compressor

  void ManometerStateHandler(int percent, StateWheel state);
  void SetFlatTireFrontWheel(bool state) { flatTireFrontWheel = state; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void ChooseAnimations(TypeDamage front, TypeDamage back);
  void liftCar(bool state);
  void lowerCar(bool state);
  /// Answers false, unmoved, once the angle has left its window.
  bool Tilt(float degrees_up);

  Objects boltsFrontWheel, boltsBackWheel, bolts;
  float jackSpeed = 4;  // degrees a second
  engine::Ref<engine::Object> pivotFrontWheel, pivotBackWheel, pivotWheel;
  std::vector<engine::Ref<FingerSwipe>> fingers;
  std::optional<ListDamagesCreator> listDamages;
  std::string animationTypeRiding = "Riding", animationTypeStopping = "Stopping", animationTypeParking = "Idle";
  bool lift = false, lower = false;
  float range_1 = 0, range_2 = 0;  // the top and the bottom of the pivot's window, in degrees
  StateWheel currentState = StateWheel::state_4;
  bool flatTireFrontWheel = false;
  engine::Tween arrival;
};

}  // namespace TireService_2
