#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "game/carservice/car/car_base.h"
#include "game/carservice/car/detail_type.h"

namespace engine {
class Animator;
class Particles;
}  // namespace engine

class DetailsController;

/// What the workshop's two kinds of car share: a motor and body parts that can be broken.
class RepairableCar : public CarBase {
 public:
  static void Describe(engine::Fields<RepairableCar>& fields);

  const std::string& CarrId() const { return carrId; }
  const engine::Picture& BrokenHoodColorSprite() const { return brokenHoodColorSprite; }
  engine::Ref<engine::Animator> HoodAnimator() const { return hoodAnimator; }
  int QuantityBrokenDetails() const { return quantityBrokenDetails; }
  bool BrokenMotor() const { return brokenMotor; }

  using CarBase::MoveAway;
  void MoveAway() override;
  void MakeOrder() override;

  /// The codes are 0 bottom, 1 trunk, 2 hood and motor, 3 roof, 4 door: not the numbers of `DetailType`.
  virtual void SetBrokenDetails(const std::vector<int>& codes);
  void HideBrokenDetail(DetailType type);
  void ShowBrokenDetail(DetailType type);
  void ShowNewDetail(DetailType type);
  void HideAllBrokenDetails();
  void HideSmoke();

  engine::Ref<engine::Particles> smoke;
  std::vector<engine::Ref<DetailsController>> brokenDetails;

 protected:
  void OnEnable() override;

  /// The rig that shows the body parts.
  virtual engine::Rig& Body() const = 0;
  /// Swaps the whole part for the broken one.
  virtual void Dent(DetailType type);

 private:
  std::string carrId;
  engine::Picture brokenHoodColorSprite;
  engine::Ref<engine::Animator> hoodAnimator;
  int quantityBrokenDetails = 0;
  bool brokenMotor = false;
};

namespace Workshop {

/// Painted in its `color`. It takes `speed` seconds to arrive, and a broken motor leaves its hood whole.
class Car final : public RepairableCar {
 public:
  using CarBase::GetCar;
  void GetCar() override { GetCar("Riding", "Stopping", false); }

 private:
  void OnEnable() override;
  engine::Rig& Body() const override { return *carAnimation; }
  void Dent(DetailType type) override;
};

}  // namespace Workshop

/// A workshop car whose body is a second rig.
/// No shipped scene places it.
class CarWorkshop final : public RepairableCar {
 public:
  static void Describe(engine::Fields<CarWorkshop>& fields);

  using CarBase::GetCar;
  using CarBase::MoveAway;
  void GetCar() override;
  void MoveAway() override;
  /// Starts from a whole body.
  void SetBrokenDetails(const std::vector<int>& codes) override;

 private:
  engine::Rig& Body() const override { return *bodyAnimation; }

  engine::Ref<engine::Rig> bodyAnimation;
};
