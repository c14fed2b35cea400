/*
 * Declares the one call that registers the shell's components and policies.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterShell(engine::Registry& registry);

}  // namespace Qor
