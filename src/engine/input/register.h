/*
 * Declares the call that adds the input components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace engine {

void RegisterInput(Registry& registry);

}  // namespace engine
