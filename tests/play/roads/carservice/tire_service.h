#pragma once

#include "game/carservice/tires/tire_service_controller.h"
#include "tests/play/robot.h"

/// The steps of one visit to the tire service, in their order. Each waits until the game is ready for it.
namespace play {

void PlaceJack(Robot& robot);
/// By its ring. `panel` is "Jack panel" or "Compressor panel".
void PullDown(Robot& robot, const std::string& panel);
/// Ends in the close-up.
void LiftCar(Robot& robot);

/// A screen pixel on the circle that the finger draws round the wrench; 0 degrees is to its right.
engine::Vec2 RoundTheWrench(Robot& robot, float degrees);
void TurnWrench(Robot& robot);
/// Whatever the wheel needs; ends back in the shop.
void MendWheel(Robot& robot);
void LowerCar(Robot& robot);

void PlaceCompressor(Robot& robot);
int GaugePercent();
/// Holds whichever button brings the needle there, and lets go.
void BringPressureTo(Robot& robot, int percent);

void ServeTireCustomer(Robot& robot);

/// The whole road, from the map back to the map.
void PlayTireService(Robot& robot);

}  // namespace play
