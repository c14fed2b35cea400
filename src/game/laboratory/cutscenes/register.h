/*
 * Declares the call that adds the cutscene components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Deepmora {

void RegisterCutscenes(engine::Registry& registry);

}  // namespace Deepmora
