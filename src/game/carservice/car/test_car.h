#pragma once

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "game/carservice/car/car_base.h"

/// For trying out a car's rig: it rides on the spot with a broken front wheel, which the A key puts on again.
/// No shipped scene places it.
class TestCar : public engine::Component {
 public:
  static void Describe(engine::Fields<TestCar>& fields) { fields.Required("carAnimation", &TestCar::carAnimation); }

  virtual void MoveAway() { carAnimation->SetAttachment(CarBase::kFrontWheel, CarBase::kBrokenWheel); }

 private:
  void OnFirstFrame() override {
    carAnimation->Play("Riding", engine::Rig::kLoop);
    MoveAway();
  }

  void OnFrame() override {
    if (engine::EqualsIgnoringCase(engine::input::TypedText(), "A")) MoveAway();
  }

  engine::Ref<engine::Rig> carAnimation;
};
