/*
 * Declares the one call that registers the kit's components and start-up hooks.
 */
#pragma once

#include "engine/scene/registry.h"

void RegisterKit(engine::Registry& registry);
