/*
 * Declares the call that adds the UI components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterUi(engine::Registry& registry);

}  // namespace Qor
