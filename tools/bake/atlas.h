#pragma once

#include <vector>

#include "tools/bake/rasterise.h"

namespace bake {

struct Atlas {
  engine::sheet::Index index;
  std::vector<engine::sheet::Texels> pages;
};

/// Small pictures share pages. A large one gets its own, so that only the scenes that show it pay for it.
Atlas Pack(std::vector<Cutout> cutouts);

}  // namespace bake
