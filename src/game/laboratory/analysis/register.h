/*
 * Declares the single call that enters the analysis components in a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Deepmora {

void RegisterAnalysis(engine::Registry& registry);

}  // namespace Deepmora
