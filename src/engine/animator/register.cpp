/*
 * Adds the animator to the registry as a single component type.
 */
#include "engine/animator/register.h"

#include "engine/animator/animator.h"

namespace engine {

void RegisterAnimator(Registry& registry) { registry.Add<Animator>(); }

}  // namespace engine
