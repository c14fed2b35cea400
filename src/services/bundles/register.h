/*
 * Declares the single call that hooks the content packs into a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterBundles(engine::Registry& registry);

}  // namespace Qor
