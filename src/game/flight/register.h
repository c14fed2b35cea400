/*
 * Declares the one call that registers the flight game's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace QorStudio {

void RegisterFlight(engine::Registry& registry);

}  // namespace QorStudio
