#pragma once

#include "engine/core/enum.h"

/// The parts of a car's body.
ENGINE_ENUM(DetailType, int, trunk, hood, roof, bottom, door);
