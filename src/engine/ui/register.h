/*
 * Declares the one call that adds the UI's components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace engine {

void RegisterUi(Registry& registry);

}  // namespace engine
