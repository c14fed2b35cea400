#pragma once

#include "engine/scene/registry.h"

namespace Deepmora {

/// An older way into the games, through an office, a corridor, an elevator and a room. No scene of the game uses it.
void RegisterOlderFlow(engine::Registry& registry);

}  // namespace Deepmora
