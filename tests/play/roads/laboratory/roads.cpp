#include "tests/play/roads/roads.h"
#include "tests/play/roads/laboratory/analysis.h"
#include "tests/play/roads/laboratory/boat.h"
#include "tests/play/roads/laboratory/microbes.h"
#include "tests/play/roads/laboratory/surgery.h"

namespace play::laboratory {

std::vector<Road> Roads() {
  return {
      // A medicine is mixed
      {"lab-medicine", PlayLabMedicine, 2},
      // Swimmers are picked up
      {"lab-boat", PlayLabBoat, 5},
      // Microbes are hunted
      {"lab-microbes", PlayLabMicrobes, 8},
      // A patient is patched up
      {"lab-operation", PlayLabOperation, 10},
      // A medicine for the reef
      {"lab-medicine-reef", PlayLabMedicineReef, 11},
      // The scanner and the laser
      {"lab-laser", PlayLabLaser, 13},
      // The reef's microbes
      {"lab-microbes-reef", PlayLabMicrobesReef, 14},
  };
}

}  // namespace play::laboratory
