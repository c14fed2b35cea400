/*
 * Adds the component `TouchTrigger` to the registry that the caller passes.
 */
#include "engine/input/register.h"

#include "engine/input/touch_trigger.h"

namespace engine {

void RegisterInput(Registry& registry) { registry.Add<TouchTrigger>(); }

}  // namespace engine
