#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/curve.h"

namespace engine {

struct RigFile;

/// How far each bone and slot is from the drawing. A new one is at rest.
struct RigPose {
  static constexpr int kNothing = -1;
  static constexpr int kAsAtRest = -2;

  struct Bone {
    float x = 0, y = 0;  ///< pixels of the drawing
    float turn = 0;
    float scale = 1, scale_x = 1, scale_y = 1, squash = 1;
  };

  struct Slot {
    Color tint;
    float alpha = 1;
    int shows = kAsAtRest;
  };

  /// Bones turn the shorter way, and slots show the other's pictures at once.
  void MixTowards(const RigPose& other, float weight);

  std::vector<Bone> bones;
  std::vector<Slot> slots;
};

/// A named movement of a rig, and of every rig that extends it.
class RigClip {
 public:
  struct Event {
    float time;
    std::string name;
  };

  /// Of no length, and moves nothing.
  RigClip() = default;
  /// From an entry of `clips`. It may be made of the clips that `file` has so far.
  RigClip(const Node& node, const RigFile& file);

  const std::string& Name() const { return name_; }
  float Length() const { return length_ / speed_; }
  /// In order of time, with those of the clips that it is made of.
  const std::vector<Event>& Events() const { return events_; }

  /// Writes the channels that it keys, and leaves the rest.
  void Apply(float time, RigPose& pose) const;

 private:
  template <class Target, class Value>
  struct Channel {
    int index;
    Value Target::*member;
    CurveOf<Value> curve;
  };

  struct Showing {
    int slot;
    float time;
    int attachment;
  };

  /// Another clip, played a whole number of times within this one.
  struct Part {
    std::shared_ptr<const RigClip> clip;
    float start = 0, length = 0;
    int passes = 1;
  };

  float ReadParts(const Node& node, const RigFile& file);
  void FitLayers();
  void ReadChannel(const Node& entry, const RigFile& file);
  void ReadShowings(const Node& node, int slot, const RigFile& file);
  void GatherEvents(const Node* own);
  void ApplyChain(float time, RigPose& pose) const;
  static void ApplyPart(const Part& part, float time, RigPose& pose);

  std::string name_;
  float speed_ = 1;  // all times but those of the events are as written, before it
  float length_ = 0;
  float link_mix_ = 0;
  std::vector<Part> layers_, chain_;
  std::vector<Channel<RigPose::Bone, float>> bone_channels_;
  std::vector<Channel<RigPose::Slot, float>> alphas_;
  std::vector<Channel<RigPose::Slot, Color>> tints_;
  std::vector<Showing> showings_;
  std::vector<Event> events_;
  mutable RigPose next_link_;  // kept for its memory
};

}  // namespace engine
