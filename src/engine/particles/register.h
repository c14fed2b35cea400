/*
 * Declares the one call that sets up particles for a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterParticles(Registry& registry);

}  // namespace engine
