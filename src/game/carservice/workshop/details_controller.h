#pragma once

#include "game/carservice/car/detail_type.h"
#include "game/carservice/tools/sprite_touch_handler.h"

/// One body part of the customer's car.
class DetailsController final : public SpriteTouchHandler {
 public:
  static void Describe(engine::Fields<DetailsController>& fields) {
    fields.Inherit<SpriteTouchHandler>();
    fields.Add("type", &DetailsController::type);
    fields.Add("broken", &DetailsController::broken);
  }

  engine::Ref<engine::Sprite> ren;
  engine::Event<DetailType> HoldItem, PutBackItem;
  DetailType type = DetailType::trunk;
  bool broken = false;

 private:
  void OnWake() override { ren = Get<engine::Sprite>(); }
};
