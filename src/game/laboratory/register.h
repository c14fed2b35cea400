/*
 * Declares the single entry point that registers all the laboratory's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Deepmora {

void RegisterLaboratory(engine::Registry& registry);

}  // namespace Deepmora
