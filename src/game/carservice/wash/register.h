#pragma once

#include "engine/scene/registry.h"

namespace CarWashScene {

/// With the rubbing and painting effects of `masks/`.
void RegisterCarWash(engine::Registry& registry);

}  // namespace CarWashScene
