#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace engine {

/// Ties the `Body` of its own object to another, or to the world. The two neither collide nor overlap.
class Joint : public Component {
 public:
  static void Describe(Fields<Joint>& fields);

 private:
  friend class Dynamics;

  void OnLoaded() final;
  void OnEnable() final;
  void OnDisable() final;

  Vec3 FarToWorld(Vec2 point) const { return to_ ? to_->GetObject().ToWorld({point, 0}) : Vec3{point, 0}; }

  Ref<Body> to_;
  Vec2 anchor_;

  /// How the two stood at the first step. It holds from then on, however often the joint is switched.
  struct Rest {
    Vec2 far_anchor;  // in the other body's object, or in the world
    float angle;
    float length;
  };
  std::optional<Rest> rest_;
};

/// Lets the body turn about its anchor.
class HingeJoint final : public Joint {
 public:
  static void Describe(Fields<HingeJoint>& fields);

 private:
  friend class Dynamics;

  std::optional<Vec2> limits_;
};

/// Keeps its anchor at a fixed distance from the other body.
/// No shipped scene places it.
class DistanceJoint final : public Joint {
 public:
  static void Describe(Fields<DistanceJoint>& fields);

 private:
  friend class Dynamics;

  Vec2 to_anchor_;
  bool slack_ = false;
};

}  // namespace engine
