/*
 * Declares the call that adds the animator to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace engine {

void RegisterAnimator(Registry& registry);

}  // namespace engine
