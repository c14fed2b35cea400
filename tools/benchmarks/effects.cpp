/*
 * Fills the scene for two benchmark cases, one heavy on particles and one on colliders. Both place
 * things at random through the engine's chance functions, then leave the movement to components
 * and emitters.
 */
#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "tools/benchmarks/cases.h"

namespace benchmarks {
namespace {

using namespace engine;

class Patrol final : public Component {
  void OnFrame() override { GetObject().SetLocalX(Wrap(clock::Time() * 3, 20)); }
};

}  // namespace

void ManyParticles() {
  for (int i = 0; i < 10; ++i) {
    const Vec3 place{chance::Range(-7.f, 7.f), chance::Range(-4.f, 4.f), 0};
    const Ref<Particles> sparkle = Instantiate(LoadTemplate("common/effects/sparkle"), place)->Get<Particles>();
    sparkle->rate = 220;  // about 200 at a time
    sparkle->start_size = 0.4f;
  }
}

void ManyColliders() {
  const Ref<Object> scenery = Object::Create("Scenery");
  scenery->Add<Patrol>();
  // All 200 are children of the one patrolling object, so a single moved parent shifts every
  // collider each frame. Even ones are triggers, odd ones solid.
  for (int i = 0; i < 200; ++i) {
    const Ref<Object> thing = Object::Create("Thing", scenery);
    thing->SetXY({chance::Range(-40.f, 40.f), chance::Range(-5.f, 5.f)});
    thing->Add<BoxCollider>()->SetTrigger(i % 2 == 0);
  }
  for (int i = 0; i < 10; ++i) {
    const Ref<Object> ball = Object::Create("Ball");
    // A column from y = -5 to 4, without gravity so that the balls do not fall away.
    ball->SetY(static_cast<float>(i - 5));
    ball->Add<Body>()->SetGravityScale(0);
    ball->Add<CircleCollider>();
  }
}

}  // namespace benchmarks
