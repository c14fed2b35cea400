#pragma once

#include <map>

#include "engine/core/enum.h"

/// What the compressor is to put right. It matches `TypeDamage` by name, not by number.
ENGINE_ENUM(WheelState, int, Normal, Pumped, BlowAway);

namespace TireService_2 {

ENGINE_ENUM(CarSides, int, rightSide_frontWheel, rightSide_backWheel, leftSide_frontWheel, leftSide_backWheel);
/// `BlowAway` is flat, `Pumped` has too much air, and the bolts are those that are missing.
ENGINE_ENUM(TypeDamage, int, Normal, BlowAway, Pumped, Broken, Wheel_1_Bolt, Wheel_2_Bolts, Wheel_3_Bolts);
/// Bands of pressure, from round to flat.
ENGINE_ENUM(StateWheel, int, state_1 = 1, state_2, state_3, state_4);

/// What is wrong with one customer's wheels. Making one moves the stored rotation on to the next set.
class ListDamagesCreator {
 public:
  ListDamagesCreator() { assignDamage(); }

  void assignDamage();
  TypeDamage operator[](CarSides wheel) const { return damages.at(wheel); }

 private:
  using Damages = std::map<CarSides, TypeDamage>;

  static Damages OfFrontWheels(TypeDamage right, TypeDamage left);

  Damages damages_0 = OfFrontWheels(TypeDamage::Broken, TypeDamage::BlowAway);
  Damages damages_1 = OfFrontWheels(TypeDamage::Wheel_2_Bolts, TypeDamage::Pumped);
  Damages damages_2 = OfFrontWheels(TypeDamage::Wheel_3_Bolts, TypeDamage::BlowAway);
  Damages damages;
};

}  // namespace TireService_2
