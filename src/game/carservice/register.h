/*
 * Declares the entry point for registering the car service's component types.
 */
#pragma once

#include "engine/scene/registry.h"

void RegisterCarService(engine::Registry& registry);
