/*
 * Makes the particle component known to the registry and hooks its update into the particles
 * phase.
 */
#include "engine/particles/register.h"

#include "engine/core/phase.h"
#include "engine/particles/particles.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterParticles(Registry& registry) {
  registry.Add<Particles>();
  OnPhase(Phase::Particles) += &Particles::AdvanceAll;
}

}  // namespace engine
