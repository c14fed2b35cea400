/*
 * Declares the call that adds localization to the engine's registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterLocalization(engine::Registry& registry);

}  // namespace Qor
