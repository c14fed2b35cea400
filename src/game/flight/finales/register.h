/*
 * Declares the function that adds the finales' component types to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Skyvarro::QorStudio {

void RegisterFinales(engine::Registry& registry);

}  // namespace Skyvarro::QorStudio
