/*
 * Declares one function, which takes the engine's registry by reference.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterAnalytics(engine::Registry& registry);

}  // namespace Qor
