#include "tests/play/roads/roads.h"
#include "tests/play/roads/firebrigade/rescue.h"

namespace play::firebrigade {

std::vector<Road> Roads() {
  return {
      // Open from the start
      {.name = "fire-brigade", .play = PlayFireBrigade, .always_open = true},
  };
}

}  // namespace play::firebrigade
