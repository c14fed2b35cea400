/*
 * Declares the function that installs the remote config maker.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor {

void RegisterRemoteConfig(engine::Registry& registry);

}  // namespace Qor
