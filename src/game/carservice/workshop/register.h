/*
 * Declares the one call that registers the workshop's component types.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Workshop {

void RegisterWorkshop(engine::Registry& registry);

}  // namespace Workshop
