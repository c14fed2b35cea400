/*
 * Declares the hook that gives the settings their store id source.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterAppStore(engine::Registry& registry);

}  // namespace Qor
