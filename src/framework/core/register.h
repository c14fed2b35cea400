/*
 * Declares the start-up call that registers the framework core's components and hooks.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterCore(engine::Registry& registry);

}  // namespace Qor
