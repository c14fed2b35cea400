/*
 * Declares the one call that registers the laser game's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Deepmora {

void RegisterLaser(engine::Registry& registry);

}  // namespace Deepmora
