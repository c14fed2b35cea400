/*
 * Makes punches and shakes, in which an object swings about its rest and comes back to it. Swing
 * builds the keys of a damped curve, with Punch or ShakeScale giving the reach of each swing, and
 * a Wobble adds that curve to the rest value at each Show. The wobbles of a run are listed
 * together, so that a new one can take its rest from another still under way.
 */
#include "engine/core/chance.h"
#include "engine/core/run.h"
#include "engine/tween/curve.h"
#include "engine/tween/placement.h"

namespace engine::tween {
namespace {

enum class Wobbled { Scale, Position };

class Wobble;
PerRun<std::vector<Ref<Wobble>>> wobbles;

/// Swings about a value at rest and ends on it.
class Wobble final : public Motion, public Tracked {
 public:
  Wobble(Ref<Object> object, Wobbled what, CurveOf<Vec3> offsets)
      : object_(object), what_(what), offsets_(std::move(offsets)) {}

  float Begin() override {
    // Takes out this wobble too, as Begin runs twice for a sequence member and would list it
    // twice.
    std::erase_if(*wobbles, [this](const Ref<Wobble>& other) { return !other || other == this; });
    rest_ = what_ == Wobbled::Scale ? object_->LocalScale() : object_->LocalPosition();
    for (const Ref<Wobble>& other : *wobbles) {
      // Midway through one punch the scale may read 1.3 where rest is 1; taking over rest_ keeps
      // the next from ending on 1.3. Stored ids are compared, so an object that has died is not
      // touched.
      if (other->object_id_ == object_id_ && other->what_ == what_ && other->under_way_) rest_ = other->rest_;
    }
    wobbles->emplace_back(this);
    return 0;
  }

  void Show(float progress) override {
    under_way_ = progress < 1;
    const Vec3 value = rest_ + offsets_.At(progress);
    what_ == Wobbled::Scale ? object_->SetLocalScale(value) : object_->SetLocalPosition(value);
  }

 private:
  Ref<Object> object_;
  std::uint64_t object_id_ = object_->Id();
  Wobbled what_;
  CurveOf<Vec3> offsets_;
  Vec3 rest_{};
  bool under_way_ = false;
};

/// `reach(i)` is the offset of swing `i` before it is damped. The last swing is the way back to rest.
template <class Reach>
Tween Swing(Subject subject, Wobbled what, float seconds, int vibrato, Reach reach) {
  // With a vibrato of 10 over 0.5 seconds there are 5 swings and a share of 0.2: keys at 0.1, 0.3,
  // 0.5 and 0.7, scaled by 1, 0.8, 0.6 and 0.4, then rest at 1.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  const float share = 1 / static_cast<float>(swings);
  std::vector<CurveOf<Vec3>::Key> keys{{0, Vec3(0)}};
  for (int i = 0; i < swings - 1; ++i) {
    const float spent = static_cast<float>(i) * share;
    keys.push_back({spent + share / 2, reach(i) * (1 - spent), i == 0 ? Ease::OutQuad : Ease::InOutSine});
  }
  keys.push_back({1, Vec3(0), Ease::InOutSine});
  auto wobble = std::make_unique<Wobble>(subject.object, what, CurveOf<Vec3>(std::move(keys)));
  // Linear, because the keys carry their own eases and another on top would bend the timing of the
  // swings.
  return Start(subject.object, seconds, std::move(wobble)).Linear();
}

Tween Punch(Subject subject, Wobbled what, Vec3 strength, float seconds, int vibrato, float elasticity) {
  // Even swings go out by the full strength and odd ones pass rest the other way; with an
  // elasticity of 0 the odd ones stop at rest.
  return Swing(subject, what, seconds, vibrato,
               [&](int i) { return i % 2 ? -strength * Clamp01(elasticity) : strength; });
}

}  // namespace

Tween PunchScale(Subject subject, Vec3 strength, float seconds, int vibrato, float elasticity) {
  return Punch(subject, Wobbled::Scale, strength, seconds, vibrato, elasticity);
}

Tween PunchPosition(Subject subject, Vec3 strength, float seconds, int vibrato, float elasticity) {
  return Punch(subject, Wobbled::Position, strength, seconds, vibrato, elasticity);
}

Tween ShakeScale(Subject subject, float strength, float seconds, int vibrato, float randomness) {
  float direction = chance::Range(0.f, 360.f);
  return Swing(subject, Wobbled::Scale, seconds, vibrato, [&](int) {
    // The direction carries over between swings: after 30 comes 210, give or take the randomness.
    // It is drawn while the keys are built and not in Begin, so every pass repeats the same shake.
    direction += 180 + chance::Range(-randomness, randomness);
    return Vec3(DirectionOf(direction) * strength, 0);
  });
}

}  // namespace engine::tween
