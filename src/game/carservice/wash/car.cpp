/*
 * Adds the wash scene's fields to those of `CarBase` and settles the collider on waking.
 */
#include "game/carservice/wash/car.h"

namespace CarWashScene {

void Car::Describe(engine::Fields<Car>& fields) {
  fields.Inherit<CarBase>();
  fields.Add("collider", &Car::collider);
  fields.Required("waterSpriteParent", &Car::waterSpriteParent);
  fields.Required("waterDrops", &Car::waterDrops);
  fields.Required("dirtSprite", &Car::dirtSprite);
  fields.Required("dirty_2", &Car::dirty_2);
  fields.Add("startFoamColor", &Car::startFoamColor);
}

void Car::OnWake() {
  // The hose leaves foam where a physics query finds this very collider.
  if (!collider) collider = Get<engine::Collider>();
}

}  // namespace CarWashScene
