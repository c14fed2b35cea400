/*
 * Declares the single call that registers the game's components.
 */
#pragma once

#include "engine/scene/registry.h"

void RegisterFireBrigade(engine::Registry& registry);
