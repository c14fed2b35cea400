/*
 * Builds tweens that move, scale or turn an object. Each function picks a property, the axes it
 * may touch and a goal, and Change wraps them in an AxesChange for the timeline to drive. Begin
 * reads the present value and fixes both ends; Show blends between them and writes the result
 * through the property's setter.
 */
#include "engine/tween/placement.h"

namespace engine::tween {
namespace {

using Getter = Vec3 (Object::*)() const;
using Setter = void (Object::*)(Vec3);

struct Property {
  Getter get;
  Setter set;
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property kAngles{&Object::Angles, &Object::SetAngles};
constexpr Property kLocalAngles{&Object::LocalAngles, &Object::SetLocalAngles};

enum Axes { kX = 1, kY = 2, kZ = 4, kAll = 7 };

/// What the goal of a change means.
enum class Goal { Value, Angle, Offset };

/// Changes some axes and leaves the others to whoever else writes them.
class AxesChange final : public Motion {
 public:
  AxesChange(Ref<Object> object, Property property, int axes, Vec3 goal, Goal meaning)
      : object_(object), property_(property), axes_(axes), goal_(goal), meaning_(meaning) {}

  float Begin() override {
    // Both ends start as the present value, so an axis that is not changed adds nothing to the
    // distance answered below. goal_ stays as given, so that a second Begin, which a sequence
    // member gets, can work from a fresh reading.
    from_ = to_ = (*object_.*property_.get)();
    for (int axis = 0; axis < 3; ++axis) {
      if (!Changes(axis)) continue;
      to_[axis] = meaning_ == Goal::Offset ? from_[axis] + goal_[axis] : goal_[axis];
      // The start is shifted by whole turns and not the goal, so the object lands on the angle
      // asked for. From 350 to 10 the turn is 20, so it runs from -10 to 10.
      if (meaning_ == Goal::Angle) from_[axis] = to_[axis] - TurnBetween(from_[axis], to_[axis]);
    }
    return glm::distance(from_, to_);
  }

  void Show(float progress) override {
    Vec3 value = Mix(from_, to_, progress);
    if (axes_ != kAll) {
      // The setter takes all three axes, so the others are read again now; writing from_ back
      // would undo what another tween did to them since Begin.
      const Vec3 present = (*object_.*property_.get)();
      for (int axis = 0; axis < 3; ++axis) {
        if (!Changes(axis)) value[axis] = present[axis];
      }
    }
    (*object_.*property_.set)(value);
  }

 private:
  // Bit 0 is x, bit 1 is y and bit 2 is z: for kY, 2 >> 1 & 1 is 1, while axes 0 and 2 give 0.
  bool Changes(int axis) const { return axes_ >> axis & 1; }

  Ref<Object> object_;
  Property property_;
  int axes_;
  Vec3 goal_;
  Goal meaning_;
  Vec3 from_{}, to_{};
};

Tween Change(Subject subject, Property property, int axes, Vec3 goal, float seconds, Goal meaning = Goal::Value) {
  return Start(subject.object, seconds, std::make_unique<AxesChange>(subject.object, property, axes, goal, meaning));
}

}  // namespace

Tween MoveTo(Subject subject, Vec3 position, float seconds) {
  return Change(subject, kPosition, kAll, position, seconds);
}
Tween MoveXYTo(Subject subject, Vec2 point, float seconds) {
  // The 0 for z is never written, as kZ is not among the axes.
  return Change(subject, kPosition, kX | kY, {point, 0}, seconds);
}
Tween MoveXTo(Subject subject, float x, float seconds) { return Change(subject, kPosition, kX, Vec3(x), seconds); }
Tween MoveYTo(Subject subject, float y, float seconds) { return Change(subject, kPosition, kY, Vec3(y), seconds); }
Tween MoveZTo(Subject subject, float z, float seconds) { return Change(subject, kPosition, kZ, Vec3(z), seconds); }

Tween LocalMoveTo(Subject subject, Vec3 position, float seconds) {
  return Change(subject, kLocalPosition, kAll, position, seconds);
}
Tween LocalMoveXTo(Subject subject, float x, float seconds) {
  return Change(subject, kLocalPosition, kX, Vec3(x), seconds);
}
Tween LocalMoveYTo(Subject subject, float y, float seconds) {
  return Change(subject, kLocalPosition, kY, Vec3(y), seconds);
}

Tween ScaleTo(Subject subject, Vec3 scale, float seconds) { return Change(subject, kScale, kAll, scale, seconds); }
Tween ScaleTo(Subject subject, float scale, float seconds) { return ScaleTo(subject, Vec3(scale), seconds); }

Tween TurnTo(Subject subject, Vec3 angles, float seconds) {
  return Change(subject, kAngles, kAll, angles, seconds, Goal::Angle);
}
Tween TurnTo(Subject subject, float angle, float seconds) {
  return Change(subject, kAngles, kZ, Vec3(angle), seconds, Goal::Angle);
}
Tween LocalTurnTo(Subject subject, Vec3 angles, float seconds) {
  return Change(subject, kLocalAngles, kAll, angles, seconds, Goal::Angle);
}
Tween LocalTurnTo(Subject subject, float angle, float seconds) {
  return Change(subject, kLocalAngles, kZ, Vec3(angle), seconds, Goal::Angle);
}
Tween TurnBy(Subject subject, float angle, float seconds) {
  // An offset from the angle found at Begin, with no shorter way sought: 720 makes two full turns.
  return Change(subject, kLocalAngles, kZ, Vec3(angle), seconds, Goal::Offset);
}

}  // namespace engine::tween
