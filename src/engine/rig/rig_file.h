#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/rig/rig_clip.h"

namespace engine {

/// What a rig's file says, with all that it extends. Lengths are in world units from the drawing's origin, y up.
struct RigFile {
  static constexpr char kSuffix[] = ".rig.yaml";

  struct Bone {
    std::string name;
    int parent = -1;  ///< always an earlier one
    Vec2 joint{};
  };

  /// One of the things that a slot can show.
  struct Attachment {
    std::string name;
    std::string picture;  ///< an id in the skin's drawing, or a whole name with its `#`
  };

  struct Slot {
    std::string name;
    int bone = 0;
    std::vector<Attachment> attachments;
    int shows = 0;  ///< at rest; `RigPose::kNothing` when hidden
    Color tint;
  };

  struct Skin {
    std::string name;
    std::string drawing;  ///< empty for the rig's own
    std::map<std::string, std::string> replacements;
    std::map<int, Color> tints;                  ///< by slot
    std::vector<std::vector<Picture>> pictures;  ///< by slot and attachment
  };

  /// Read once and kept for the run. Throws a `ContentError`.
  static const RigFile& Load(std::string_view name);

  // These answer -1 or null when there is none.
  int FindBone(std::string_view bone) const;
  int FindSlot(std::string_view slot) const;
  int FindAttachment(int slot, std::string_view attachment) const;
  int FindSkin(std::string_view skin) const;
  std::shared_ptr<const RigClip> FindClip(std::string_view clip) const;

  std::string path;  ///< without the suffix
  std::string drawing;
  Picture sample;  ///< any of the drawing's, for its origin and scale
  float mix = 0.15f;
  std::vector<Bone> bones{{"root"}};
  std::vector<Slot> slots;
  std::vector<int> draw_order;  ///< of the slots, back to front
  std::vector<Skin> skins{{"default"}};
  std::vector<std::shared_ptr<const RigClip>> clips;
};

/// Takes the file's name without its suffix: `cast/nubba`.
template <>
struct Codec<const RigFile*> {
  static void Read(const Node& node, const RigFile*& file, Reader&);
};

}  // namespace engine
