#pragma once

#include "engine/core/callback.h"

namespace engine {

/// Calls back after `delay` seconds of game time, then every `period` if that is above 0, while `owner` lives.
void CallAfter(Owner owner, Callback<> callback, float delay, float period = 0);

/// All of that owner's, or only those equal to `callback`.
void CancelCalls(Owner owner, const Callback<>& callback = {});

}  // namespace engine
