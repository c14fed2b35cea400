/*
 * Declares the function that registers the rating widgets and menu entries.
 */
#pragma once

#include "engine/scene/registry.h"

namespace RateMePlugin {

void RegisterRateMe(engine::Registry& registry);

}  // namespace RateMePlugin
