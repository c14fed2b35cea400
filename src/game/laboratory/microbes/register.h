/*
 * Declares the one call that adds the microbe components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Deepmora {

void RegisterMicrobes(engine::Registry& registry);

}  // namespace Deepmora
