/*
 * Declares the call through which RegisterLaboratory adds the surgery components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Deepmora {

void RegisterSurgery(engine::Registry& registry);

}  // namespace Deepmora
