/*
 * Declares the call that adds rig support to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace engine {

void RegisterRig(Registry& registry);

}  // namespace engine
