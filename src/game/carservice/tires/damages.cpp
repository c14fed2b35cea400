/*
 * Builds the sets of wheel damage, in which only the front wheels differ, and picks one.
 */
#include "game/carservice/tires/damages.h"

#include "game/carservice/game_settings.h"

namespace TireService_2 {

ListDamagesCreator::Damages ListDamagesCreator::OfFrontWheels(TypeDamage right, TypeDamage left) {
  return {{CarSides::rightSide_frontWheel, right},
          {CarSides::rightSide_backWheel, TypeDamage::Normal},
          {CarSides::leftSide_frontWheel, left},
          {CarSides::leftSide_backWheel, TypeDamage::Normal}};
}

void ListDamagesCreator::assignDamage() {
  const int set = GameSettings::GetNewTaskTireService();
  // 1 and 2 pick their own set; any other number gets `damages_0`.
  damages = set == 1 ? damages_1 : set == 2 ? damages_2 : damages_0;
}

}  // namespace TireService_2
