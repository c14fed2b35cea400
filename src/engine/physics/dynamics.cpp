/*
 * Runs a Box2D world beside the game's objects and carries changes both ways. Step copies bodies,
 * then colliders, then joints in, weighs bodies where needed, drives them, advances the world and
 * copies poses out. During the advance, contact callbacks record which colliders have newly met,
 * and Tell passes that on to listeners afterwards. Fixtures and joints must be released before
 * their body goes, since Box2D destroys them along with it and the maps would keep dangling
 * pointers.
 */
#include "engine/physics/dynamics.h"

#include <box2d/box2d.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.h"
#include "engine/core/run.h"

namespace engine {
namespace {

constexpr int kVelocityPasses = 8;
constexpr int kPositionPasses = 3;
/// A slower hit does not bounce. It is above the speed that gravity gives in one step, so that things come to rest.
constexpr float kLeastBounceSpeed = 0.3f;
/// A shape or anchor is built anew only when it has shifted further on its body than rounding explains.
constexpr float kLeastShift = 0.002f;
/// Box2D aborts on slivers, such as a shape leaves while it is scaled to nothing.
constexpr float kLeastThickness = 0.002f;
/// Moment of inertia for each unit of mass.
constexpr float kLeastSpread = 0.005f;
// A smaller difference is not written to the object, so converting between degrees and radians
// does not make its angle creep.
constexpr float kLeastTurn = 0.001f;  // degrees

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

Vec2 OnBody(const b2Body& body, Vec3 world_point) { return FromBox2D(body.GetLocalPoint(ToBox2D(Vec2(world_point)))); }

// The inverse of the body's transform: a point is first shifted, then turned back. For a body at
// (2, 0) turned by 90 degrees, (2, 1) becomes (0, 1) and then (1, 0).
Matrix WorldToBody(const b2Body& body) {
  return glm::translate(glm::rotate(Matrix{1}, -body.GetAngle(), {0, 0, 1}), {-FromBox2D(body.GetPosition()), 0});
}

/// Keeps the whole turns that the body has made, which its joints count.
void Teleport(b2Body& body, Vec2 position, float degrees) {
  // A body at 725 degrees that is sent to 10 turns by 5 and ends at 730, not at 10.
  const float turn = TurnBetween(glm::degrees(body.GetAngle()), degrees);
  body.SetTransform(ToBox2D(position), body.GetAngle() + glm::radians(turn));
}

bool HasShifted(Vec2 from, Vec2 to) { return glm::distance(from, to) > kLeastShift; }

bool IsSameShape(const Convex& a, const Convex& b) {
  return std::abs(a.radius - b.radius) <= kLeastShift &&
         std::ranges::equal(a.Corners(), b.Corners(), std::not_fn(HasShifted));
}

/// Filled in by hand, since Box2D's own way aborts on small pieces.
b2PolygonShape PolygonOf(const Convex& piece) {
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(piece.count);
  for (std::size_t i = 0; i < piece.count; ++i) {
    const Vec2 edge = piece.corners[(i + 1) % piece.count] - piece.corners[i];
    polygon.m_vertices[i] = ToBox2D(piece.corners[i]);
    // For corners that run anticlockwise this points outwards: a bottom edge along (1, 0) gives
    // (0, -1).
    polygon.m_normals[i] = ToBox2D(Normalized(Vec2{edge.y, -edge.x}));
    polygon.m_centroid += ToBox2D(piece.corners[i] / static_cast<float>(piece.count));
  }
  return polygon;
}

b2Fixture* AddFixture(b2Body& body, const Convex& piece, const Collider& collider) {
  b2CircleShape disc;
  disc.m_p = ToBox2D(piece.corners[0]);
  disc.m_radius = piece.radius;
  const b2PolygonShape polygon = PolygonOf(piece);

  b2FixtureDef fixture;
  fixture.shape = piece.IsDisc() ? static_cast<const b2Shape*>(&disc) : &polygon;
  fixture.friction = collider.Friction();
  fixture.restitution = collider.Bounce();
  fixture.restitutionThreshold = kLeastBounceSpeed;
  // The contact callbacks find the collider through this address, so the fixture must go before
  // the collider does.
  fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  return body.CreateFixture(&fixture);
}

const Collider& ColliderOf(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace

/// Box2D's world, with the layers' rules and a record of which colliders have met.
class Dynamics::World final : public b2World, private b2ContactFilter, private b2ContactListener {
 public:
  struct Collision {
    std::pair<Id, Id> ids;
    Audience older, newer;
  };

  World() : b2World(ToBox2D(Space::Current().Gravity())) {
    SetContactFilter(this);
    SetContactListener(this);
  }

  b2Body* NewBody() {
    const b2BodyDef still;
    return CreateBody(&still);
  }

  void Advance() {
    Step(clock::kPhysicsStep, kVelocityPasses, kPositionPasses);
    std::ranges::sort(begun, {}, &Collision::ids);
    // Rebuilt after the step and not during it, so that BeginContact still sees what touched at
    // the end of the last one.
    touching_.clear();
    for (b2Contact* contact = GetContactList(); contact; contact = contact->GetNext()) {
      if (contact->IsTouching()) touching_.push_back(IdsOf(*contact));
    }
  }

  b2Body* const ground = NewBody();
  std::vector<Collision> begun;

 private:
  static std::pair<Id, Id> IdsOf(b2Contact& contact) {
    return std::minmax({ColliderOf(contact.GetFixtureA()).Id(), ColliderOf(contact.GetFixtureB()).Id()});
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return Space::Current().LayersMeet(ColliderOf(a), ColliderOf(b));
  }

  // A further piece of the same collider, or one that was built anew, is no new collision.
  void BeginContact(b2Contact* contact) override {
    const auto ids = IdsOf(*contact);
    if (std::ranges::find(touching_, ids) != touching_.end()) return;
    touching_.push_back(ids);
    const Space& space = Space::Current();
    // Find gives places in one array of members, so the lower address is the older. Both colliders
    // must still be members.
    const auto [older, newer] =
        std::minmax({space.Find(ColliderOf(contact->GetFixtureA())), space.Find(ColliderOf(contact->GetFixtureB()))});
    begun.push_back({ids, Audience(*older), Audience(*newer)});
  }

  std::vector<std::pair<Id, Id>> touching_;
};

Dynamics::Dynamics() : world_(std::make_unique<World>()) {}

Dynamics::~Dynamics() = default;

Dynamics& Dynamics::Current() {
  static PerRun<Dynamics> dynamics;
  return *dynamics;
}

void Dynamics::Add(Body& body) {
  // It starts unturned at the origin, as the mover's empty pose says, so CopyIn moves it if the
  // object is elsewhere. Turn drag and fixed rotation are set here and in no later step.
  b2Body* simulated = world_->NewBody();
  simulated->SetAngularDamping(body.turn_drag_);
  simulated->SetFixedRotation(!body.turns_);
  // Solids keep pointers to this entry, which std::map leaves in place while others come and go.
  movers_[body.Id()] = {&body, simulated};
}

// The body must have been added. A collider that outlasts it gets a still body of its own when
// CopyIn next sees it.
void Dynamics::Remove(const Body& body) {
  const Mover* mover = MoverOf(&body);
  for (auto& [id, solid] : solids_) {
    if (solid.mover == mover) Release(solid);
  }
  for (auto& [id, link] : links_) {
    if (link.joint->to_ == &body || &link.joint->GetObject() == &body.GetObject()) Release(link);
  }
  world_->DestroyBody(mover->simulated);
  movers_.erase(body.Id());
}

void Dynamics::Add(Joint& joint) { links_[joint.Id()] = {&joint}; }

void Dynamics::Remove(const Joint& joint) { Release(links_.extract(joint.Id()).mapped()); }

// Finding no entry is normal: CopyIn calls this for a trigger at every step.
void Dynamics::Remove(const Collider& collider) {
  if (auto entry = solids_.extract(collider.Id())) Release(entry.mapped());
}

bool Dynamics::AreJoined(const Body& a, const Body& b) const {
  const b2Body* other = movers_.at(b.Id()).simulated;
  for (const b2JointEdge* edge = movers_.at(a.Id()).simulated->GetJointList(); edge; edge = edge->next) {
    if (edge->other == other) return true;
  }
  return false;
}

void Dynamics::Step() {
  if (movers_.empty()) return;
  // Bodies come first because shapes and anchors are worked out relative to where their body
  // stands.
  for (auto& [id, mover] : movers_) CopyIn(mover);
  for (const Space::Member& member : Space::Current().Members()) CopyIn(member);
  for (auto& [id, link] : links_) CopyIn(link);
  movers_by_depth_.clear();
  // A second loop, since Reshape may call for weighing, and must_wake_ is not settled until all
  // has been copied in.
  for (auto& [id, mover] : movers_) {
    if (mover.needs_weighing) Weigh(mover);
    Drive(mover);
    movers_by_depth_.emplace_back(DepthOf(mover.body->GetObject()), id);
  }

  must_wake_ = false;
  world_->Advance();

  // Parents first, since moving one shifts its children.
  std::ranges::sort(movers_by_depth_);
  for (const auto& [depth, id] : movers_by_depth_) CopyOut(movers_.at(id));
}

void Dynamics::Tell() {
  for (const auto& [ids, older, newer] : world_->begun) {
    if (!older.collider->IsRunning() || !newer.collider->IsRunning()) continue;
    older.Tell("OnCollision", &CollisionListener::OnCollision, *newer.collider);
    newer.Tell("OnCollision", &CollisionListener::OnCollision, *older.collider);
  }
  world_->begun.clear();
}

Dynamics::Mover* Dynamics::MoverOf(const Body* body) {
  const auto found = body ? movers_.find(body->Id()) : movers_.end();
  return found != movers_.end() ? &found->second : nullptr;
}

void Dynamics::CopyIn(Mover& mover) {
  b2Body& simulated = *mover.simulated;
  const b2BodyType type = mover.body->kind_ == BodyKind::Dynamic ? b2_dynamicBody : b2_kinematicBody;
  if (type != simulated.GetType()) {
    simulated.SetType(type);
    // A kinematic body would otherwise go on with the spin it had as a dynamic one, as Drive sets
    // no angular velocity.
    simulated.SetAngularVelocity(0);
    // Box2D resets the mass when the type changes, and ignores SetMassData on a body that is not
    // dynamic.
    mover.needs_weighing = true;
  }
  // A difference means that the game, or a parent, has moved the object since the two last agreed.
  if (const Pose pose = Pose::Of(mover.body->GetObject()); pose != mover.pose) {
    Teleport(simulated, pose.position, pose.angle);
    mover.pose = pose;
    must_wake_ = true;
  }
}

void Dynamics::CopyIn(const Space::Member& member) {
  const Collider& collider = *member.collider;
  if (collider.IsTrigger()) return Remove(collider);

  Solid& solid = solids_[collider.Id()];
  Mover* mover = MoverOf(member.body);
  // Box2D asks the layer filter when a contact is made, so a change of layer needs new fixtures to
  // take effect.
  if (mover != solid.mover || collider.Layer() != solid.layer) Release(solid);
  if (!solid.simulated) solid = {mover, mover ? mover->simulated : world_->NewBody(), collider.Layer()};

  const std::uint64_t version = collider.Placed().version;
  if (std::exchange(solid.version, version) == version) return;
  if (!mover) {
    Teleport(*solid.simulated, collider.GetObject().XY(), collider.GetObject().Angle());
    must_wake_ = true;
  }
  Reshape(solid, collider);
}

// Rebuilds the fixtures just when the pieces differ in the body's own space, so that plain motion
// loses no contacts. It compares with the pieces last built, not last seen, so small shifts add
// up: a creep of 0.0005 a step brings a rebuild at the fifth, with 0.0025.
void Dynamics::Reshape(Solid& solid, const Collider& collider) {
  const Matrix to_body = WorldToBody(*solid.simulated);
  new_pieces_.clear();
  for (const Convex& piece : collider.Placed().pieces) {
    const auto on_body = piece.Transformed(to_body);
    if (on_body && on_body->Thickness() > kLeastThickness) new_pieces_.push_back(*on_body);
  }
  if (std::ranges::equal(new_pieces_, solid.pieces, IsSameShape)) return;

  RemoveFixtures(solid);
  solid.pieces = new_pieces_;
  for (const Convex& piece : solid.pieces) solid.fixtures.push_back(AddFixture(*solid.simulated, piece, collider));
}

void Dynamics::RemoveFixtures(Solid& solid) {
  for (b2Fixture* fixture : solid.fixtures) solid.simulated->DestroyFixture(fixture);
  solid.fixtures.clear();
  // The spread of mass follows from the fixtures. Reshape passes through here even for a first
  // shape, so that is weighed too.
  if (solid.mover) solid.mover->needs_weighing = true;
  must_wake_ = true;
}

void Dynamics::Release(Solid& solid) {
  RemoveFixtures(solid);
  if (solid.simulated && !solid.mover) world_->DestroyBody(solid.simulated);
  solid = {};
}

void Dynamics::CopyIn(Link& link) {
  Joint& joint = *link.joint;
  // An empty `to_` means the world. One that names a body without a mover means waiting, with no
  // Box2D joint meanwhile.
  const bool to_world = joint.to_.Life().IsEmpty();
  const Mover* own = MoverOf(joint.Get<Body>().Get());
  const Mover* other = MoverOf(joint.to_.Get());
  if (!own || (!other && !to_world)) return;
  b2Body& near = *own->simulated;
  b2Body& far = to_world ? *world_->ground : *other->simulated;

  if (!joint.rest_) joint.rest_ = RestOf(joint);
  const Vec2 near_anchor = OnBody(near, joint.GetObject().ToWorld({joint.anchor_, 0}));
  const Vec2 far_anchor = OnBody(far, joint.FarToWorld(joint.rest_->far_anchor));
  if (link.simulated && !HasShifted(link.near_anchor, near_anchor) && !HasShifted(link.far_anchor, far_anchor)) return;

  Release(link);
  link.near_anchor = near_anchor;
  link.far_anchor = far_anchor;
  link.simulated = MakeJoint(link, near, far);
}

// A hinge takes its far anchor from where the near one stands: (4, 0) in the world is (3, 0) for
// an unturned, unscaled object at (1, 0). A rod brings its own and measures the length: from (0,
// 0) to (3, 4) is 5.
Joint::Rest Dynamics::RestOf(const Joint& joint) {
  const Vec3 anchor = joint.GetObject().ToWorld({joint.anchor_, 0});
  const Object* other = joint.to_ ? &joint.to_->GetObject() : nullptr;
  const float angle = joint.GetObject().Angle() - (other ? other->Angle() : 0);
  if (const auto* rod = dynamic_cast<const DistanceJoint*>(&joint)) {
    return {rod->to_anchor_, angle, glm::distance(Vec2(anchor), Vec2(joint.FarToWorld(rod->to_anchor_)))};
  }
  return {Vec2(other ? other->ToLocal(anchor) : anchor), angle, 0};
}

b2Joint* Dynamics::MakeJoint(const Link& link, b2Body& near, b2Body& far) {
  const auto make = [&](auto& definition) {
    definition.bodyA = &far;
    definition.bodyB = &near;
    definition.localAnchorA = ToBox2D(link.far_anchor);
    definition.localAnchorB = ToBox2D(link.near_anchor);
    return world_->CreateJoint(&definition);
  };
  const Joint::Rest& rest = *link.joint->rest_;

  if (const auto* rod = dynamic_cast<const DistanceJoint*>(link.joint)) {
    b2DistanceJointDef definition;
    definition.length = definition.maxLength = rest.length;
    // With slack it acts as a rope, free to be shorter; without, as a stiff rod.
    definition.minLength = rod->slack_ ? 0 : rest.length;
    return make(definition);
  }
  b2RevoluteJointDef definition;
  const float angle = near.GetAngle() - far.GetAngle();
  // The bodies count whole turns, so the reference is the rest angle brought to the turn they are
  // in. At 370 degrees with a rest of 0 it is 360, and the limits see 10, not 370.
  definition.referenceAngle = angle + glm::radians(TurnBetween(glm::degrees(angle), rest.angle));
  // Whatever is not a DistanceJoint is taken for a hinge here, so a further kind of joint needs
  // its own branch above.
  if (const auto& limits = static_cast<const HingeJoint*>(link.joint)->limits_) {
    definition.enableLimit = true;
    definition.lowerAngle = glm::radians(std::min(limits->x, limits->y));
    definition.upperAngle = glm::radians(std::max(limits->x, limits->y));
  }
  return make(definition);
}

void Dynamics::Release(Link& link) {
  if (link.simulated) world_->DestroyJoint(std::exchange(link.simulated, nullptr));
}

// The colliders say how the mass is spread, and the body how much there is; without any it turns like a ring. The
// fixtures have no density, because Box2D's own sum aborts on a tiny piece far from its body's origin.
void Dynamics::Weigh(Mover& mover) {
  mover.needs_weighing = false;
  float area = 0, moment = 0;
  Vec2 center;
  for (const b2Fixture* fixture = mover.simulated->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2MassData piece;
    // At density 1 the mass is the area, and the moment is about the body's origin, not the
    // piece's centre.
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    moment += piece.I;
    center += FromBox2D(piece.center) * piece.mass;
  }
  if (area > 0) center /= area;
  const float least =
      glm::dot(center, center) * 1.001f + kLeastSpread;  // so that rounding leaves some about the centre
  // A unit square centred at (1, 0) has a moment of 1/6 + 1 about the origin. Box2D takes off the
  // centre's squared distance, 1, and needs more than 0 to be left; `least` sees to that for tiny
  // pieces.
  const float spread = area > 0 ? std::max(moment / area, least) : 1;
  const b2MassData whole{mover.body->mass_, ToBox2D(center), mover.body->mass_ * spread};
  mover.simulated->SetMassData(&whole);
}

void Dynamics::Drive(Mover& mover) const {
  Body& body = *mover.body;
  b2Body& simulated = *mover.simulated;
  // The speed that covers the whole way in one step: were the step 0.02, a goal 0.1 away would
  // give 5.
  const Vec2 velocity = body.goal_ ? (*body.goal_ - mover.pose.position) / clock::kPhysicsStep : body.velocity_;
  const float gravity_scale = body.goal_ ? 0 : body.gravity_scale_;

  // Each of these would keep a resting body from falling asleep.
  if (velocity != FromBox2D(simulated.GetLinearVelocity())) simulated.SetLinearVelocity(ToBox2D(velocity));
  if (body.force_ != Vec2{} && !body.goal_) simulated.ApplyForceToCenter(ToBox2D(body.force_), true);
  if (must_wake_ || gravity_scale != simulated.GetGravityScale()) simulated.SetAwake(true);

  simulated.SetGravityScale(gravity_scale);
  simulated.SetLinearDamping(body.goal_ ? 0 : body.drag_);
  body.force_ = {};
}

void Dynamics::CopyOut(Mover& mover) {
  Body& body = *mover.body;
  b2Body& simulated = *mover.simulated;
  Object& object = body.GetObject();
  // A goal holds for one step. Its speed is not copied back, so the velocity from before applies
  // again afterwards.
  const auto goal = std::exchange(body.goal_, std::nullopt);
  if (!goal) body.velocity_ = FromBox2D(simulated.GetLinearVelocity());

  if (body.kind_ == BodyKind::Kinematic) {
    if (!goal && body.velocity_ == Vec2{}) return;  // so it is free to follow its parent
    // Rounding, and Box2D's cap on movement in one step, can leave the body short of its goal.
    if (goal) simulated.SetTransform(ToBox2D(*goal), simulated.GetAngle());
  } else if (!simulated.IsAwake() && Pose::Of(object) == mover.pose) {
    // Asleep and where it was. If a parent has carried the object off, the code below puts it back
    // where the body lies.
    return;
  }
  object.SetXY(FromBox2D(simulated.GetPosition()));
  const float angle = Wrap(glm::degrees(simulated.GetAngle()), 360);
  if (std::abs(TurnBetween(object.Angle(), angle)) > kLeastTurn) object.SetAngles({Vec2(object.Angles()), angle});
  // Read back from the object, since the way through its parents may round. Box2D's own figures
  // could then look like a move by the game at the next CopyIn.
  mover.pose = Pose::Of(object);
}

}  // namespace engine
