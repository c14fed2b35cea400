/*
 * Declares the function that hooks the scene loading into the engine.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterScenes(engine::Registry& registry);

}  // namespace Qor
