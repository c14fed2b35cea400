#pragma once

#include <string_view>
#include <vector>

#include "tests/play/robot.h"

namespace play {

/// One button of the map, played through.
struct Road {
  /// Also the name of its button in the scene "Map".
  std::string_view name;
  /// Begins as the map fades out after the tap on its button, and ends once the game has set out for the map again.
  /// Null while the road has no robot.
  void (*play)(Robot& robot) = nullptr;
  /// A flight's other way through, which passes the station by. It is played as "flight-forest-drops".
  void (*play_by_drops)(Robot& robot) = nullptr;
  /// Its button is not among the levels that unlock one another.
  bool always_open = false;
};

/// In the order of the map's buttons, so that a level's place here is the level counter that opens it.
std::vector<Road> Roads();

/// From the game just started, or from the map, through the road and back to the map. It is also stuck if the road
/// leaves game time stopped, or is a level and unlocks no other.
void Travel(Robot& robot, const Road& road);

// Each game's folder below this one defines its own.

void PlayFlightForest(Robot& robot);
void PlayFlightFlood(Robot& robot);
void PlayFlightAvalanche(Robot& robot);
void PlayFlightLandslide(Robot& robot);
void PlayFlightVolcano(Robot& robot);
void PlayFlightForestByDrops(Robot& robot);
void PlayFlightFloodByDrops(Robot& robot);
void PlayFlightAvalancheByDrops(Robot& robot);
void PlayFlightLandslideByDrops(Robot& robot);
void PlayFlightVolcanoByDrops(Robot& robot);

void PlayFireBrigade(Robot& robot);

void PlayCarWash(Robot& robot);
void PlayTireService(Robot& robot);
void PlayWorkshop(Robot& robot);

void PlayLabMedicine(Robot& robot);
void PlayLabMedicineReef(Robot& robot);
void PlayLabMicrobes(Robot& robot);
void PlayLabMicrobesReef(Robot& robot);
void PlayLabOperation(Robot& robot);
void PlayLabLaser(Robot& robot);
void PlayLabBoat(Robot& robot);

}  // namespace play
