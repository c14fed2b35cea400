/*
 * Declares the one call that hooks the ads into the engine.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterAds(engine::Registry& registry);

}  // namespace Qor
