#include "engine/physics/register.h"

#include "engine/core/phase.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/touches.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

// No game code runs until all is moved and found, so listeners are free to change anything.
void Step() {
  Space::Current().FindBodies();
  Dynamics::Current().Step();
  Overlaps::Current().Find();
  Dynamics::Current().Tell();
  Overlaps::Current().Tell();
}

}  // namespace

void RegisterPhysics(Registry& registry) {
  registry.Add<BoxCollider, CircleCollider, PolygonCollider, VolumeCollider>();
  registry.Add<Body, Projectile, HingeJoint, DistanceJoint>();
  OnPhase(Phase::Physics) += &Step;
  Touches::Start();
}

}  // namespace engine
