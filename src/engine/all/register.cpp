/*
 * Registers the engine's modules in a fixed order, from input to device services. The game calls
 * it before registering modules of its own, so the engine's start-up hooks come ahead of theirs.
 */
#include "engine/all/register.h"

#include "engine/animator/register.h"
#include "engine/audio/register.h"
#include "engine/device/services/register.h"
#include "engine/input/register.h"
#include "engine/particles/register.h"
#include "engine/physics/register.h"
#include "engine/render/graphics.h"
#include "engine/rig/register.h"
#include "engine/ui/register.h"

namespace engine {

void RegisterEngine(Registry& registry) {
  RegisterInput(registry);
  RegisterRender(registry);
  RegisterUi(registry);
  RegisterPhysics(registry);
  RegisterParticles(registry);
  RegisterRig(registry);
  RegisterAnimator(registry);
  RegisterAudio(registry);
  RegisterDeviceServices(registry);
}

}  // namespace engine
