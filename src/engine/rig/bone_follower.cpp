/*
 * Moves an object along with a bone of a rig. Loading settles the rig, the bone's index and
 * whether a canvas draws it; each follow then turns the bone's present matrix into a position and,
 * if wanted, an angle.
 */
#include "engine/rig/bone_follower.h"

#include "engine/rig/rig_graphic.h"

namespace engine {

void BoneFollower::Describe(Fields<BoneFollower>& fields) {
  fields.Add("rig", &BoneFollower::rig_);
  fields.Required("bone", &BoneFollower::bone_name_);
  fields.Add("at", &BoneFollower::point_);
  fields.Add("turns", &BoneFollower::turns_);
  fields.Add("angle", &BoneFollower::angle_);
}

void BoneFollower::OnLoaded() {
  if (const Ref<Object> parent = GetObject().Parent(); parent && !rig_) rig_ = parent->GetInParents<Rig>();
  if (!rig_) throw ContentError("a BoneFollower needs a Rig above it, or one named in \"rig\"");
  bone_ = rig_->File().FindBone(bone_name_);
  if (bone_ < 0) throw ContentError(fmt::format("the rig {} has no bone \"{}\"", rig_->File().path, bone_name_));
  in_canvas_ = bool{rig_->Get<ui::RigGraphic>()};
}

void BoneFollower::Follow() {
  if (!rig_) return;
  const RigFile& file = rig_->File();
  const Matrix bone = rig_->BoneMatrix(bone_);
  const Vec2 at_rest = point_ ? file.sample.FromDrawing(*point_) : file.bones[bone_].joint;
  // Bones move in units, a canvas in pixels: at 100 pixels per unit, 0.5 becomes 50.
  const Vec2 local = Vec2(bone * Vec4(at_rest, 0, 1)) * (in_canvas_ ? file.sample.PixelsPerUnit() : 1);
  GetObject().SetXY(Vec2(rig_->GetObject().ToWorld({local, 0})));
  if (!turns_) return;

  // Measured on the object's own y axis, which mirroring the rig leaves upright.
  const Vec4 up = rig_->GetObject().WorldMatrix() * bone * Vec4(DirectionOf(angle_ + 90), 0, 0);
  // Takes off the 90 added above: with nothing turned, an `angle_` of 30 gives 120 - 90 = 30.
  GetObject().SetAngle(AngleOf(Vec2(up)) - 90);
}

}  // namespace engine
