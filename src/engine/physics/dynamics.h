#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/joint.h"
#include "engine/physics/space.h"

class b2Body;
class b2Fixture;
class b2Joint;

namespace engine {

/// Keeps a Box2D world in step with the bodies, joints and solid colliders. Internal to this module.
///
/// The objects are the truth: each step first copies in whatever the game has changed, and afterwards copies out what
/// has moved. While there is no body, it does nothing.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();
  static Dynamics& Current();

  void Add(Body& body);
  void Remove(const Body& body);
  void Add(Joint& joint);
  void Remove(const Joint& joint);
  void Remove(const Collider& collider);

  bool AreJoined(const Body& a, const Body& b) const;

  void Step();
  /// Of the collisions that began in the last step.
  void Tell();

 private:
  class World;
  using Id = std::uint64_t;

  struct Pose {
    static Pose Of(const Object& object) { return {object.XY(), object.Angle()}; }
    bool operator==(const Pose&) const = default;

    Vec2 position;
    float angle;
  };

  struct Mover {
    Body* body;
    b2Body* simulated = nullptr;
    Pose pose{};  // the object's, when the two last agreed
    bool needs_weighing = true;
  };

  struct Solid {
    Mover* mover = nullptr;
    b2Body* simulated = nullptr;  // the mover's, or else one of its own
    int layer = 0;
    std::vector<b2Fixture*> fixtures;
    std::vector<Convex> pieces;  // as the fixtures have them
    std::uint64_t version = 0;
  };

  struct Link {
    Joint* joint;
    b2Joint* simulated = nullptr;
    Vec2 near_anchor, far_anchor;  // as it has them
  };

  Mover* MoverOf(const Body* body);
  void CopyIn(Mover& mover);
  void CopyIn(const Space::Member& member);
  void CopyIn(Link& link);
  void Reshape(Solid& solid, const Collider& collider);
  void RemoveFixtures(Solid& solid);
  void Release(Solid& solid);
  void Release(Link& link);
  static Joint::Rest RestOf(const Joint& joint);
  b2Joint* MakeJoint(const Link& link, b2Body& near, b2Body& far);
  static void Weigh(Mover& mover);
  void Drive(Mover& mover) const;
  static void CopyOut(Mover& mover);

  std::unique_ptr<World> world_;
  std::map<Id, Mover> movers_;
  std::map<Id, Solid> solids_;
  std::map<Id, Link> links_;
  std::vector<Convex> new_pieces_;
  std::vector<std::pair<int, Id>> movers_by_depth_;
  bool must_wake_ = false;  // something that a sleeping body may rest on has moved or gone
};

}  // namespace engine
