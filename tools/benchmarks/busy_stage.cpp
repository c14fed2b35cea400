/*
 * Fills the stage with a steady load for a benchmark: 500 objects that move and scale without end,
 * 30 walkers playing a looped animation, and the particles of another case.
 */
#include "engine/core/chance.h"
#include "engine/rig/rig.h"
#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "tools/benchmarks/cases.h"

namespace benchmarks {
namespace {

using namespace engine;

Vec3 Anywhere() { return {chance::Range(-8.f, 8.f), chance::Range(-4.5f, 3.f), 0}; }

}  // namespace

void BusyStage() {
  for (int i = 0; i < 500; ++i) {
    const Ref<Object> mover = Object::Create("Mover");
    // Durations differ, so that the tweens do not all turn in the same frame.
    tween::MoveTo(mover, Anywhere(), chance::Range(0.5f, 2.f)).Loops(Tween::kForever, LoopKind::Yoyo);
    tween::ScaleTo(mover, 2, chance::Range(0.5f, 2.f)).Ease(Ease::OutBack).Loops(Tween::kForever);
  }
  for (int i = 0; i < 30; ++i) {
    Instantiate(LoadTemplate("benchmarks/walker"), Anywhere())->Get<Rig>()->Play("Talk", Rig::kLoop, 1);
  }
  ManyParticles();
}

}  // namespace benchmarks
