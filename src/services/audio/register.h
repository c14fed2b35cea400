/*
 * Declares the one call that connects the sound services.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor::Audio {

void RegisterSound(engine::Registry& registry);

}  // namespace Qor::Audio
