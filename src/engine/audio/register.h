/*
 * Declares the call that registers speakers and the .ogg check.
 */
#pragma once

#include "engine/scene/registry.h"

namespace engine {

void RegisterAudio(Registry& registry);

}  // namespace engine
