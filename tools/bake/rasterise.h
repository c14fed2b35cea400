#pragma once

#include <vector>

#include "tools/bake/drawing.h"
#include "tools/bake/raster.h"

namespace bake {

/// A picture that has yet to be given its place on a page.
struct Cutout {
  engine::sheet::Entry entry;
  Raster raster;
};

/// Each picture rendered alone. Throws `std::runtime_error` for one that is empty or too large.
std::vector<Cutout> Rasterise(const Drawing& drawing);

}  // namespace bake
