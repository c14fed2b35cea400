#pragma once

#include "engine/scene/registry.h"

namespace QorStudio {

/// All that a flight level is made of: aircraft, terrain, pickups, hazards and sky.
void RegisterLevels(engine::Registry& registry);

}  // namespace QorStudio
