#include "tests/play/roads/roads.h"
#include "tests/play/roads/carservice/car_wash.h"
#include "tests/play/roads/carservice/tire_service.h"
#include "tests/play/roads/carservice/workshop.h"

namespace play::carservice {

std::vector<Road> Roads() {
  return {
      // Foam, cloth, squeegee and fan
      {"car-wash", PlayCarWash, 1},
      // Wheels are changed and pumped up
      {"tire-service", PlayTireService, 4},
      // Gears, pipes and oil
      {"workshop", PlayWorkshop, 7},
  };
}

}  // namespace play::carservice
