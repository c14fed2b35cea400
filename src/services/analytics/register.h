/*
 * Declares the call that subscribes both analytics sinks to events.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterAnalyticsSinks(engine::Registry& registry);

}  // namespace Qor
