/*
 * Declares the one call that registers the island map's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Deepmora {

void RegisterIslandMap(engine::Registry& registry);

}  // namespace Deepmora
