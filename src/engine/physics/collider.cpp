/*
 * Turns a collider's settings into convex pieces in the world and caches them. Setters store a
 * value and mark the cache stale; Placed() rebuilds it when next asked, with AddPieces giving the
 * shape in object space and Project taking it into the world. Enabling lists the collider with
 * Space, while disabling also withdraws it from Dynamics and Overlaps.
 */
#include "engine/physics/collider.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/space.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
  fields.WakeFirst();
  fields.Add("trigger", &Collider::trigger_);
  fields.Add("offset", &Collider::offset_);
  fields.Add("friction", &Collider::friction_);
  fields.Add("bounce", &Collider::bounce_);
}

// The pieces stay the same, but the rebuild raises the version, which is how a change of kind
// shows.
void Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  Reshape();
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  Reshape();
}

bool Collider::Contains(Vec2 world_point) const {
  return IsRunning() && Placed().Overlaps(Convex::Disc(world_point, 0));
}

// The boxes are compared first because that is cheap; the pieces are tested only when the boxes
// meet.
bool Collider::Placement::Overlaps(const Convex& other) const {
  return bounds.Overlaps(other.Bounds()) &&
         std::ranges::any_of(pieces, [&](const Convex& piece) { return piece.Overlaps(other); });
}

// The result refers to the cache itself, so a later call may change what it holds.
const Collider::Placement& Collider::Placed() const {
  const Matrix& world = GetObject().WorldMatrix();
  if (reshaped_ || world != placed_by_ || Layer() != placed_layer_) {
    reshaped_ = false;
    placed_by_ = world;
    placed_layer_ = Layer();
    Place();
  }
  return placement_;
}

void Collider::Project(std::vector<Convex>& pieces, const Matrix& to_world) const {
  for (Convex& piece : pieces) piece = piece.Transformed(to_world).value_or(Convex{});
}

void Collider::Place() const {
  auto& [pieces, bounds, version] = placement_;
  Matrix to_world = placed_by_;
  // The offset is scaled and turned with the object: at x = 5 and scale 2, an offset of 1 lands at
  // 7.
  to_world[3] = placed_by_ * Vec4(offset_, 0, 1);

  pieces.clear();
  AddPieces(pieces);
  Project(pieces, to_world);
  // Flat pieces can go only after Project, which may address the pieces by index.
  std::erase_if(pieces, [](const Convex& piece) { return piece.count == 0; });

  // With no piece left, the bounds are a box of no size at the offset point.
  bounds = pieces.empty() ? Box::Around(Vec2(to_world[3]), {}) : pieces.front().Bounds();
  for (const Convex& piece : pieces) {
    const Box box = piece.Bounds();
    bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
  }
  ++version;
}

void Collider::OnEnable() { Space::Current().Add(*this); }

void Collider::OnDisable() {
  Space::Current().Remove(*this);
  Dynamics::Current().Remove(*this);
  Overlaps::Current().Interrupt(*this);
}

void Collider::OnDestroy() { Overlaps::Current().EndNow(*this); }

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  fields.Inherit<Collider>();
  fields.Add("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  Reshape();
}

void BoxCollider::AddPieces(std::vector<Convex>& pieces) const {
  pieces.push_back(Convex::Rectangle(Box::Around({}, size_)));
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
  fields.Inherit<Collider>();
  fields.Add("radius", &CircleCollider::radius_);
}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

void CircleCollider::AddPieces(std::vector<Convex>& pieces) const { pieces.push_back(Convex::Disc({}, radius_)); }

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
  fields.Inherit<Collider>();
  fields.Required("points", &PolygonCollider::points_);
}

// Cuts the outline once, so that each later placement only copies the pieces.
void PolygonCollider::OnLoaded() {
  pieces_ = CutIntoConvexPieces(points_);
  if (pieces_.empty()) throw ContentError("the points must enclose an area, and their outline must not cross itself");
}

void PolygonCollider::AddPieces(std::vector<Convex>& pieces) const { pieces = pieces_; }

// Does not inherit the Collider fields, so content cannot switch off the trigger flag that the
// constructor sets.
void VolumeCollider::Describe(Fields<VolumeCollider>& fields) {
  fields.WakeFirst();
  fields.Add("size", &VolumeCollider::size_);
  fields.Add("offset", &VolumeCollider::offset_);
}

bool VolumeCollider::SharesDepthWith(const VolumeCollider& other) const {
  const auto middle = [](const VolumeCollider& volume) {
    return (volume.GetObject().WorldMatrix() * Vec4(volume.offset_, 0, 1)).z;
  };
  const auto depth = [](const VolumeCollider& volume) {
    const Matrix& world = volume.GetObject().WorldMatrix();
    // Sums what each edge spans along world z, whichever way it points. Two unturned boxes of
    // depth 2 share depth while their middles are at most (2 + 2) / 2 = 2 apart.
    return glm::dot(glm::abs(Vec3{world[0].z, world[1].z, world[2].z}), glm::abs(volume.size_));
  };
  return std::abs(middle(*this) - middle(other)) <= (depth(*this) + depth(other)) / 2;
}

/// Three faces that meet in a corner, each as a unit square.
void VolumeCollider::AddPieces(std::vector<Convex>& pieces) const {
  pieces.assign(3, Convex::Rectangle(Box::Around({}, Vec2(1))));
}

/// The three faces that look towards +z cover the box's whole outline, however it is turned.
void VolumeCollider::Project(std::vector<Convex>& pieces, const Matrix& to_world) const {
  // A whole edge of the box in the world; the index wraps, so axis + 1 and axis + 2 name the other
  // two edges.
  const auto edge = [&](int axis) { return to_world[axis % 3] * size_[axis % 3]; };
  for (int axis = 0; axis < 3; ++axis) {
    const Vec4 across = edge(axis + 1), up = edge(axis + 2);
    const Vec3 normal = glm::cross(Vec3(across), Vec3(up));
    // Picks, of the two opposite faces, the one whose outward side has positive z. The dot product
    // corrects for a mirrored matrix, where the cross product points against the edge.
    const float side = normal.z * glm::dot(normal, Vec3(edge(axis))) < 0 ? -0.5f : 0.5f;
    const Matrix face{across, up, edge(axis), to_world[3] + edge(axis) * side};
    // A face seen edge-on has no area and becomes an empty piece, which Place() drops. An unturned
    // box keeps just its z face.
    pieces[axis] = pieces[axis].Transformed(face).value_or(Convex{});
  }
}

}  // namespace engine
