// Where an object is: the geometric half of `Object`.

#include "engine/scene/component.h"

namespace engine {
namespace {

bool IsFlat(Vec3 angles) { return angles.x == 0 && angles.y == 0; }

Vec3 Wrapped(Vec3 angles) { return {Wrap(angles.x, 360), Wrap(angles.y, 360), Wrap(angles.z, 360)}; }

/// Seen through a mirroring parent, a turn goes the other way.
Vec3 Mirrored(Vec3 angles, Vec3 parent_scale) {
  const auto sign = [](float scale) { return scale < 0 ? -1.f : 1.f; };
  const Vec3 s{sign(parent_scale.x), sign(parent_scale.y), sign(parent_scale.z)};
  // With a parent scale of {-1, 1, 1} the factors are {1, -1, -1}, so 30 about z becomes -30.
  // Mirroring twice gives the angles back, which SetAngles relies on.
  return angles * Vec3{s.y * s.z, s.x * s.z, s.x * s.y};
}

}  // namespace

void Object::Moved() {
  if (world_is_stale_) return;  // and so is all below it
  world_is_stale_ = true;
  for (const auto& child : children_) child->Moved();
}

void Object::SetLocalPosition(Vec3 position) {
  position_ = position;
  Moved();
}

// Needs a parent, so it is not for a scene's top.
void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_->ToLocal(position)); }

Vec3 Object::LocalAngles() const { return Wrapped(angles_); }

void Object::SetLocalAngles(Vec3 angles) {
  angles_ = angles;
  Moved();
}

Vec3 Object::Angles() const { return Wrapped(UnwrappedAngles()); }

Quat Object::Rotation() const { return RotationOf(UnwrappedAngles()); }

// Turns within the plane are added up as angles, which keeps whole degrees exact.
Vec3 Object::UnwrappedAngles() const {
  if (!parent_) return {};
  const Vec3 above = parent_->UnwrappedAngles();
  const Vec3 own = Mirrored(angles_, parent_->Scale());
  // Under a parent turned by 350 about z, an own turn of 20 gives 370 here, which Angles wraps to
  // 10.
  if (IsFlat(own) || above == Vec3{}) return above + own;
  return AnglesOf(RotationOf(above) * RotationOf(own));
}

void Object::SetAngles(Vec3 angles) {
  const Vec3 above = parent_->UnwrappedAngles();
  // Takes the same two paths as UnwrappedAngles, backwards: with 30 about z above and 90 wanted,
  // the object's own turn is 60.
  const bool by_angles = IsFlat(angles - above) || above == Vec3{};
  const Vec3 own = by_angles ? angles - above : AnglesOf(glm::inverse(RotationOf(above)) * RotationOf(angles));
  SetLocalAngles(Mirrored(own, parent_->Scale()));
}

void Object::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Moved();
}

Vec3 Object::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

Matrix Object::LocalMatrix() const {
  Matrix local = angles_ == Vec3{} ? Matrix{1} : glm::mat4_cast(LocalRotation());
  // Scaling the columns of the turn means that a point is scaled first, then turned, then moved.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(position_, 1);
  return local;
}

const Matrix& Object::WorldMatrix() const {
  if (world_is_stale_) {
    // Refreshing the parent first keeps the rule that Moved relies on: nothing below a stale
    // object is fresh.
    world_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    world_is_stale_ = false;
  }
  return world_;
}

// Empty unless `above` is a true ancestor; the object itself does not count. The matrix of `above`
// stays out of the result.
std::optional<Matrix> Object::MatrixWithin(const Object& above) const {
  const Object* parent = parent_;
  while (parent && parent != &above) parent = parent->parent_;
  if (!parent) return std::nullopt;
  Matrix within = LocalMatrix();
  for (parent = parent_; parent != &above; parent = parent->parent_) within = parent->LocalMatrix() * within;
  return within;
}

// Undoes LocalMatrix step by step, ancestors first: under an unmoved top, position {10, 0, 0} and
// scale 2 turn x = 14 into 2. An axis scaled to 0 cannot be undone and is left undivided.
Vec3 Object::ToLocal(Vec3 world_point) const {
  if (!parent_) return world_point;
  Vec3 point = parent_->ToLocal(world_point) - position_;
  if (angles_ != Vec3{}) point = glm::conjugate(LocalRotation()) * point;
  for (int axis = 0; axis < 3; ++axis) {
    if (scale_[axis] != 0) point[axis] /= scale_[axis];
  }
  return point;
}

}  // namespace engine
