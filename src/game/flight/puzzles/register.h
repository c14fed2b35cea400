/*
 * Declares the call that registers the components of the puzzles.
 */
#pragma once

#include "engine/scene/registry.h"

namespace QorStudio {

void RegisterPuzzles(engine::Registry& registry);

}  // namespace QorStudio
