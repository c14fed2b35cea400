#pragma once

#include "engine/scene/registry.h"

/// With the simpler game of `older/`, which no scene uses.
void RegisterTireService(engine::Registry& registry);
