#include "tests/play/roads/roads.h"

namespace play {

std::vector<Road> Roads() {
  return {
      // One line a road: {"name", PlayIt},
  };
}

}  // namespace play
