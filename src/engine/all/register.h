#pragma once

#include "engine/scene/registry.h"

namespace engine {

/// Every module of the engine.
void RegisterEngine(Registry& registry);

}  // namespace engine
