/*
 * Declares the single call that enters the boat components in a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Deepmora {

void RegisterBoat(engine::Registry& registry);

}  // namespace Deepmora
