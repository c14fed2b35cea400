#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/rig/rig_file.h"
#include "engine/scene/stepper.h"

namespace engine {

class Painter;

/// One playing of a clip on one of a rig's tracks. It lives until it has ended and been mixed out.
class Take final : public Tracked {
 public:
  /// Empty for a take of nothing.
  const std::string& ClipName() const { return clip_->Name(); }
  /// Of one pass, in seconds.
  float Length() const { return clip_->Length(); }
  int Track() const { return track_; }

  /// Seconds into the pass. Writing it jumps there, and raises nothing on the way.
  float time = 0;
  /// Seconds over which it takes over from the one before; the file's `mix` at first.
  float mix = 0;
  bool loop = false;
  /// The caller's own, to know it by in an event.
  std::string label;

 private:
  friend class Rig;

  /// Where in the clip it is.
  float ClipTime() const;
  bool Repeats() const { return loop && Length() > 0; }
  /// How far it has taken over, from 0 to 1.
  float Weight() const;

  std::shared_ptr<const RigClip> clip_;
  int track_ = 0;
  float delay_ = 0;
  float age_ = 0;  // since it began, whatever has been done to `time`
  bool completed_ = false;
  bool ended_ = false;
};

/// A cut-out figure and the clips that it plays; a `RigRenderer` or a `ui::RigGraphic` beside it draws it.
///
/// Everything works from the moment it is loaded, also in a template or on an inactive object, but time passes and
/// events are raised only while it is running. An unknown clip, skin, slot or picture is logged as a fault.
class Rig final : public Component {
 public:
  static constexpr bool kLoop = true;
  static constexpr bool kOnce = false;

  static void Describe(Fields<Rig>& fields);

  const RigFile& File() const { return *file_; }

  // Clips. Higher tracks override the channels that they key. The take that these answer with is never empty.

  /// Replaces what plays on the track, and what is queued there.
  Ref<Take> Play(std::string_view clip, bool loop = kOnce, int track = 0);
  /// Follows the last on the track when that next finishes a pass; or, given a `delay`, that long after that one began.
  /// On an idle track the delay counts from now.
  Ref<Take> Queue(std::string_view clip, bool loop = kOnce, int track = 0, float delay = 0);
  /// Lets go of the track over `mix` seconds, back to the lower tracks or the rest pose.
  Ref<Take> PlayNothing(int track = 0, float mix = 0);
  /// At once, with all that is queued.
  void ClearTrack(int track);
  void ClearTracks();

  /// Empty on an idle track. One that has run out stays, holding its last pose.
  Ref<Take> Current(int track = 0) const;
  /// Empty on an idle track.
  std::string_view CurrentClip(int track = 0) const;

  bool HasClip(std::string_view clip) const { return file_->FindClip(clip) != nullptr; }
  float ClipLength(std::string_view clip) const;
  std::vector<std::string> ClipNames() const;

  // Looks

  /// "default" comes first.
  std::vector<std::string> SkinNames() const;
  const std::string& Skin() const { return file_->skins[skin_].name; }
  /// Empty means "default".
  void SetSkin(std::string_view skin);

  bool HasSlot(std::string_view slot) const { return file_->FindSlot(slot) >= 0; }
  /// An empty attachment hides the slot. It holds through all clips and skins, until the slot is released.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  void ReleaseAttachment(std::string_view slot);
  /// What the slot shows now; empty for nothing.
  std::string_view Attachment(std::string_view slot) const;
  /// Multiplied with whatever file and clips give the slot.
  void SetSlotColor(std::string_view slot, Color tint);
  Color SlotColor(std::string_view slot) const;

  /// Forgets its takes, attachments and slot colours, raising nothing, and plays its first clip again.
  void Reset();

  // For what draws or follows it. Lengths are in world units of its own object's space, mirrored with it.

  /// From the drawing at rest to where the bone has taken it now.
  Matrix BoneMatrix(int bone) const;
  /// Calls `visit(picture, matrix, color)` for all that shows, back to front; the matrix places the picture's bounds.
  template <class Visit>
  void ForEachPiece(Visit visit) const;
  void Draw(Painter& painter, Color tint = kWhite) const;
  Box LocalBounds() const;

  /// Multiplies the clock; 0 holds it still.
  float speed = 1;
  bool real_time = false;
  bool flip_x = false;
  Color color;

  // Raised in the rigs' step of the frame, never inside a call. Listeners may play, queue and clear.

  /// At the end of every pass; not when it is interrupted.
  Event<const Take&> on_complete;
  /// Once for each take that began: when it is replaced or cleared, or runs out with nothing queued.
  Event<const Take&> on_end;
  /// With the name of an event that the clip keys.
  Event<const Take&, const std::string&> on_event;

 private:
  friend class Stepper<Rig, Phase::Rigs>;

  struct Track {
    std::vector<std::shared_ptr<Take>> playing;  // the current one last, after those that it is mixing out
    std::vector<std::shared_ptr<Take>> queue;
    float waited = 0;  // by the first in the queue of an idle track
  };

  struct SlotChoice {
    std::optional<int> attachment;
    Color color;
  };

  struct Notice {
    enum class Kind { Complete, End, Named };
    Kind kind;
    std::shared_ptr<Take> take;
    const std::string* name = nullptr;
  };

  struct Piece {
    const Picture* picture;
    Matrix matrix;
    Color color;
  };

  void OnLoaded() override;
  void OnEnable() override;

  // For files, whose calls take one argument.
  void PlayOnce(const std::string& clip) { Play(clip, kOnce); }
  void PlayLooping(const std::string& clip) { Play(clip, kLoop); }

  void ReportMissing(std::string_view what, std::string_view name) const;
  Track& TrackAt(int track);
  std::shared_ptr<Take> NewTake(std::shared_ptr<const RigClip> clip, bool loop, int track) const;
  std::shared_ptr<const RigClip> ClipOrFault(std::string_view clip) const;
  int SlotOrFault(std::string_view slot) const;
  Ref<Take> Replace(std::shared_ptr<Take> take);
  void Begin(Track& track, std::shared_ptr<Take> take);
  void End(const std::shared_ptr<Take>& take);

  void Step();
  void Advance(Track& track, float seconds);
  void Run(const std::shared_ptr<Take>& take, float seconds);
  void Note(Notice notice);
  static float TimeUntilNext(const Track& track);
  void RaiseNotices();

  void Pose() const;
  void PoseTrack(const Track& track, bool lowest) const;
  int ShownIn(int slot) const;
  std::optional<Piece> PieceIn(int slot) const;

  const RigFile* file_ = nullptr;
  std::string skin_name_;
  std::string first_clip_;
  bool first_clip_loops_ = true;

  std::size_t skin_ = 0;
  std::vector<Track> tracks_;
  std::vector<SlotChoice> choices_;
  std::vector<Notice> notices_, raising_;

  mutable RigPose pose_, below_, incoming_;
  mutable std::vector<glm::mat3> bones_;
  mutable bool posed_ = false;
};

/// The rig of the same object, for the `OnLoaded` of what draws it. Throws a `ContentError` when there is none.
Ref<Rig> RigBeside(const Component& drawer);

template <class Visit>
void Rig::ForEachPiece(Visit visit) const {
  for (const int slot : file_->draw_order) {
    if (const auto piece = PieceIn(slot)) visit(*piece->picture, piece->matrix, piece->color);
  }
}

}  // namespace engine
