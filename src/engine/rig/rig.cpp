/*
 * Turns the takes on a rig's tracks into a pose, and the pose into tinted, placed pictures. The
 * pose is worked out on first need and kept until `posed_` is cleared, so whatever reads `pose_`
 * or `bones_` must go through `Pose` first. Skin, attachments and slot colours are laid over the
 * finished pose in `ShownIn` and `PieceIn`, so changing them needs no new pose. Drawing and
 * measuring walk the same pieces.
 */
#include "engine/rig/rig.h"

#include "engine/core/log.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

/// The bone's change about its joint, for points of the drawing.
glm::mat3 LocalMatrix(const RigPose::Bone& bone, Vec2 joint, float pixels_per_unit) {
  const Vec2 along = bone.turn == 0 ? Vec2{1, 0} : DirectionOf(bone.turn);
  // Squash trades width for height: at 2, x is halved and y doubled. The floor keeps a squash of 0
  // from dividing by zero.
  const Vec2 x = along * (bone.scale * bone.scale_x / std::max(bone.squash, 0.01f));
  const Vec2 y = Vec2{-along.y, along.x} * (bone.scale * bone.scale_y * bone.squash);
  // Keeps the joint in place while the bone turns and scales: at scale 2 with a joint at x = 3,
  // the origin is 3 - 6 = -3, and the joint lands on 2 * 3 - 3 = 3. The bone's own shift is in
  // pixels, hence the division.
  const Vec2 origin = joint + Vec2{bone.x, bone.y} / pixels_per_unit - x * joint.x - y * joint.y;
  return {Vec3(x, 0), Vec3(y, 0), Vec3(origin, 1)};
}

}  // namespace

Ref<Rig> RigBeside(const Component& drawer) {
  const Ref<Rig> rig = drawer.Get<Rig>();
  if (!rig) throw ContentError(fmt::format("a {} needs a Rig on the same object", drawer.GetDescription().name));
  return rig;
}

void Rig::Describe(Fields<Rig>& fields) {
  fields.Required("file", &Rig::file_);
  fields.Add("skin", &Rig::skin_name_);
  fields.Add("play", &Rig::first_clip_);
  fields.Add("loop", &Rig::first_clip_loops_);
  fields.Add("speed", &Rig::speed);
  fields.Add("real_time", &Rig::real_time);
  fields.Add("flip_x", &Rig::flip_x);
  fields.Add("color", &Rig::color);
  fields.Operation("PlayOnce", &Rig::PlayOnce);
  fields.Operation("PlayLooping", &Rig::PlayLooping);
}

// Unknown names throw here, while the same mistakes in later calls are only logged. The speed test
// is written as a negation so that NaN is refused too.
void Rig::OnLoaded() {
  if (!file_) throw ContentError("a Rig needs its file, so it cannot be added by code; copy a template");
  // Every pass of a clip is played, however many fall into one frame.
  if (!(speed <= 1000)) throw ContentError("a rig's speed must be at most 1000");
  const auto refuse = [&](std::string_view what, std::string_view name) {
    throw ContentError(fmt::format("the rig {} has no {} \"{}\"", file_->path, what, name));
  };
  if (!skin_name_.empty() && file_->FindSkin(skin_name_) < 0) refuse("skin", skin_name_);
  if (!first_clip_.empty() && !HasClip(first_clip_)) refuse("clip", first_clip_);
  SetSkin(skin_name_);
  Reset();
}

void Rig::Reset() {
  tracks_.clear();
  notices_.clear();
  // One choice for each slot, so that an index from `SlotOrFault` that is not negative fits here
  // as well.
  choices_.assign(file_->slots.size(), {});
  posed_ = false;
  if (!first_clip_.empty()) Play(first_clip_, first_clip_loops_);
}

float Rig::ClipLength(std::string_view clip) const { return ClipOrFault(clip)->Length(); }

std::vector<std::string> Rig::ClipNames() const {
  std::vector<std::string> names;
  for (const auto& clip : file_->clips) names.push_back(clip->Name());
  return names;
}

std::vector<std::string> Rig::SkinNames() const {
  std::vector<std::string> names;
  for (const RigFile::Skin& skin : file_->skins) names.push_back(skin.name);
  return names;
}

void Rig::SetSkin(std::string_view skin) {
  const int index = skin.empty() ? 0 : file_->FindSkin(skin);
  if (index < 0) return ReportMissing("skin", skin);
  skin_ = static_cast<std::size_t>(index);
  // `skin` may be a view of `skin_name_` itself, as it is while loading, so it must not be read
  // after this.
  skin_name_ = Skin();
}

void Rig::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = SlotOrFault(slot);
  if (index < 0) return;
  const int shown = attachment.empty() ? RigPose::kNothing : file_->FindAttachment(index, attachment);
  // A negative index means a failed search only if a name was given. The slot then keeps its
  // earlier choice.
  if (shown < 0 && !attachment.empty())
    return ReportMissing(fmt::format("attachment for \"{}\" named", slot), attachment);
  choices_[index].attachment = shown;
}

void Rig::ReleaseAttachment(std::string_view slot) {
  if (const int index = SlotOrFault(slot); index >= 0) choices_[index].attachment.reset();
}

std::string_view Rig::Attachment(std::string_view slot) const {
  const int index = SlotOrFault(slot);
  const int shown = index < 0 ? RigPose::kNothing : ShownIn(index);
  if (shown < 0) return {};
  return file_->slots[index].attachments[shown].name;
}

void Rig::SetSlotColor(std::string_view slot, Color tint) {
  if (const int index = SlotOrFault(slot); index >= 0) choices_[index].color = tint;
}

Color Rig::SlotColor(std::string_view slot) const {
  const int index = SlotOrFault(slot);
  return index < 0 ? kWhite : choices_[index].color;
}

void Rig::ReportMissing(std::string_view what, std::string_view name) const {
  log::Fault("{}: the rig {} has no {} \"{}\"", Label(), file_->path, what, name);
}

std::shared_ptr<const RigClip> Rig::ClipOrFault(std::string_view clip) const {
  if (auto found = file_->FindClip(clip)) return found;
  ReportMissing("clip", clip);
  // An empty clip rather than null lets callers such as `ClipLength` use the answer unchecked.
  return std::make_shared<RigClip>();
}

int Rig::SlotOrFault(std::string_view slot) const {
  const int index = file_->FindSlot(slot);
  if (index < 0) ReportMissing("slot", slot);
  return index;
}

/// Only when somebody looks, so a rig costs next to nothing in a run without graphics.
void Rig::Pose() const {
  if (std::exchange(posed_, true)) return;
  // Assigned afresh, so that channels which no take keys any more return to rest.
  pose_.bones.assign(file_->bones.size(), {});
  pose_.slots.assign(file_->slots.size(), {});
  // The first track counts as the lowest even while idle, so a take on the second still fades in.
  for (const Track& track : tracks_) PoseTrack(track, &track == &tracks_.front());

  bones_.resize(file_->bones.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const RigFile::Bone& bone = file_->bones[i];
    const glm::mat3 local = LocalMatrix(pose_.bones[i], bone.joint, file_->sample.PixelsPerUnit());
    // Reads the parent's finished matrix, so the file must list parents before their children.
    bones_[i] = bone.parent < 0 ? local : bones_[bone.parent] * local;
  }
}

/// The first take of the lowest track shows at once; that of another fades in over the tracks below.
void Rig::PoseTrack(const Track& track, bool lowest) const {
  if (track.playing.empty()) return;
  const Take& first = *track.playing.front();
  // A lone take at full weight needs no mixing, which saves copying the pose.
  if (track.playing.size() == 1 && (lowest || first.Weight() == 1)) return first.clip_->Apply(first.ClipTime(), pose_);

  // Each take is applied to the pose of the tracks below, not to that of the take before it.
  // Channels that a new clip does not key thus fade back to the lower tracks.
  below_ = pose_;
  for (const auto& take : track.playing) {
    incoming_ = below_;
    take->clip_->Apply(take->ClipTime(), incoming_);
    pose_.MixTowards(incoming_, lowest && take.get() == &first ? 1 : take->Weight());
  }
}

int Rig::ShownIn(int slot) const {
  Pose();
  const int keyed = pose_.slots[slot].shows;
  // A choice made by code wins, even one to show nothing; then what a clip keys, then the slot at
  // rest.
  return choices_[slot].attachment.value_or(keyed == RigPose::kAsAtRest ? file_->slots[slot].shows : keyed);
}

Matrix Rig::BoneMatrix(int bone) const {
  Pose();
  const glm::mat3& flat = bones_[bone];
  // Flipping negates x in every column, so (2, 3) becomes (-2, 3). The zero for z also drops the 1
  // that ends the flat matrix's last column, and the vector added below puts it back in w.
  const Vec4 mirror{flip_x ? -1 : 1, 1, 0, 0};
  return {
      Vec4(flat[0], 0) * mirror, Vec4(flat[1], 0) * mirror, {0, 0, 1, 0}, Vec4(flat[2], 0) * mirror + Vec4{0, 0, 0, 1}};
}

std::optional<Rig::Piece> Rig::PieceIn(int slot) const {
  const int shown = ShownIn(slot);
  const RigFile::Skin& skin = file_->skins[skin_];
  if (shown < 0 || !skin.pictures[slot][shown]) return std::nullopt;

  const auto skin_tint = skin.tints.find(slot);
  // A skin's tint replaces the slot's own, while the colours below multiply.
  Color tint = skin_tint == skin.tints.end() ? file_->slots[slot].tint : skin_tint->second;
  tint = tint * pose_.slots[slot].tint * choices_[slot].color * color;
  tint.a *= Clamp01(pose_.slots[slot].alpha);
  // What is fully transparent is no piece at all, so it does not widen `LocalBounds` either.
  if (tint.a <= 0) return std::nullopt;

  const Picture& picture = skin.pictures[slot][shown];
  Matrix matrix = BoneMatrix(file_->slots[slot].bone);
  // Moves only the origin, to where the bone takes the picture's place; the axes stay.
  matrix[3] = matrix * Vec4(picture.Place(), 0, 1);
  return Piece{&picture, matrix, tint};
}

void Rig::Draw(Painter& painter, Color tint) const {
  // Each piece sets a whole transform, so the painter's own is kept to build on and put back at
  // the end.
  const Matrix placement = painter.Transform();
  ForEachPiece([&](const Picture& picture, const Matrix& matrix, Color piece_color) {
    painter.SetTransform(placement * matrix);
    painter.DrawPicture(picture, picture.Bounds(), piece_color * tint);
  });
  painter.SetTransform(placement);
}

Box Rig::LocalBounds() const {
  std::optional<Box> all;
  ForEachPiece([&](const Picture& picture, const Matrix& matrix, Color) {
    const Vec2 center(matrix * Vec4(picture.Bounds().Center(), 0, 1));
    // The upright box round a turned picture: 4 by 2 turned by 90 degrees gives (0, 1) * 4 + (1,
    // 0) * 2 = 2 by 4.
    const Box box = Box::Around(
        center, glm::abs(Vec2(matrix[0])) * picture.Size().x + glm::abs(Vec2(matrix[1])) * picture.Size().y);
    all = all ? Box{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
  });
  // With nothing showing, the box is a default one.
  return all.value_or(Box{});
}

}  // namespace engine
