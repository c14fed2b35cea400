/*
 * Fills the scene with 2000 small sprites that circle and spin by themselves.
 */
#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "tools/benchmarks/cases.h"

namespace benchmarks {
namespace {

using namespace engine;

class Orbit final : public Component {
  void OnFrame() override {
    // The place is worked out afresh from the time, while the turn adds up frame by frame.
    GetObject().SetLocalXY(center_ + DirectionOf(speed_ * clock::Time()));
    GetObject().TurnBy(speed_ * clock::Delta());
  }

  // Drawn anew for each component, so no two movers need share a path; a negative speed goes the
  // other way round.
  Vec2 center_{chance::Range(-7.5f, 7.5f), chance::Range(-3.5f, 3.5f)};
  float speed_ = chance::Range(-180.f, 180.f);
};

}  // namespace

void MovingSprites() {
  const Picture pictures[] = {Picture::Load("render/shapes#disc"), Picture::Load("render/shapes#flag")};
  for (int i = 0; i < 2000; ++i) {
    const Ref<Object> object = Object::Create("Mover");
    object->SetLocalScale(0.3f);
    object->SetZ(chance::Value());
    object->Add<Orbit>();
    // Alternates the pictures, 1000 sprites of each.
    object->Add<Sprite>()->picture = pictures[i % 2];
  }
}

}  // namespace benchmarks
