#include "tests/play/roads/roads.h"

#include "engine/core/clock.h"
#include "tests/play/roads/shell.h"

namespace play {

// CMakeLists.txt makes a test of each line that names its robot.
std::vector<Road> Roads() {
  return {
      // A flight over the burning forest
      {"flight-forest", PlayFlightForest, PlayFlightForestByDrops},
      // Foam, cloth, squeegee and fan
      {"car-wash", PlayCarWash},
      // A medicine is mixed
      {"lab-medicine", PlayLabMedicine},
      // A flight over the flood
      {"flight-flood", PlayFlightFlood, PlayFlightFloodByDrops},
      // Wheels are changed and pumped up
      {"tire-service", PlayTireService},
      // Swimmers are picked up
      {"lab-boat", PlayLabBoat},
      // A flight over the snow
      {"flight-avalanche", PlayFlightAvalanche, PlayFlightAvalancheByDrops},
      // Gears, pipes and oil
      {"workshop", PlayWorkshop},
      // Microbes are hunted
      {"lab-microbes", PlayLabMicrobes},
      // A flight over the fallen rocks
      {"flight-landslide", PlayFlightLandslide, PlayFlightLandslideByDrops},
      // A patient is patched up
      {"lab-operation", PlayLabOperation},
      // A medicine for the reef
      {"lab-medicine-reef", PlayLabMedicineReef},
      // A flight over the volcano
      {"flight-volcano", PlayFlightVolcano, PlayFlightVolcanoByDrops},
      // The scanner and the laser
      {"lab-laser", PlayLabLaser},
      // The reef's microbes
      {"lab-microbes-reef", PlayLabMicrobesReef},
      // Open from the start
      {.name = "fire-brigade", .play = PlayFireBrigade, .always_open = true},
  };
}

void Travel(Robot& robot, const Road& road) {
  const int counter_before = LevelCounter();
  EnterRoad(robot, road.name);
  road.play(robot);
  ReachMap(robot);
  CheckMapIsCalm(robot);
  const bool may_unlock = !road.always_open && counter_before < std::numeric_limits<int>::max();
  if (may_unlock && LevelCounter() == counter_before) throw Stuck("it came back without unlocking a level");
}

}  // namespace play
