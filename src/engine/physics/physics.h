/*
 * Gathers bodies, colliders, joints and queries under one include, and declares RegisterPhysics.
 */
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"

namespace engine {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace engine
