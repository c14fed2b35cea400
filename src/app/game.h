#pragma once

#include "engine/scene/registry.h"

namespace app {

/// Every module of the game, lower layers first: that is also the order of their start-up hooks.
void RegisterGame(engine::Registry& registry);

}  // namespace app
