#pragma once

#include "engine/core/enum.h"

namespace Qor {

/// The places of the default sound groups.
ENGINE_ENUM(StreamGroup, int, FX, VOICE, MUSIC);

}  // namespace Qor
