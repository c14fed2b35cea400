/*
 * Declares the call that adds the physics components to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace engine
