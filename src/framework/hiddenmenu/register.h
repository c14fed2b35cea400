/*
 * Declares the function through which the hidden menu enters a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterHiddenMenu(engine::Registry& registry);

}  // namespace Qor
