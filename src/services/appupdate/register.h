/*
 * Declares the call that schedules the setup of the update check.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Qor::Services {

void RegisterAppUpdate(engine::Registry& registry);

}  // namespace Qor::Services
