#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// What one state of an animator does, bound to the objects that it moves.
class AnimatorClip {
 public:
  /// Something that happens once in a pass: a call, or the setting of a value that cannot be blended.
  struct Cue {
    float time;
    std::function<void()> fire;
  };

  /// A value that follows a curve.
  class Channel {
   public:
    virtual ~Channel() = default;
    virtual void Remember() = 0;
    /// A `weight` below 1 keeps a share of what it remembered.
    virtual void Write(float time, float weight) = 0;
  };

  /// Paths start at `object`. Throws a `ContentError`.
  AnimatorClip(const Node& node, Object& object);

  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  /// In order of time.
  std::span<const Cue> Cues() const { return cues_; }

  /// Notes the present values, to blend from.
  void Remember();
  void Write(float time, float weight);

 private:
  void ReadKeys(const Node& entry, Object& target, Reader& reader);
  void ReadFieldKeys(const Node& entry, Object& target, Reader& reader);
  void ReadCalls(const Node& node, Reader& reader);
  template <class T>
  void AddChannel(const Node& entry, Reader& reader, Owner owner, std::function<T()> get, std::function<void(T)> set);
  template <class T>
  bool AddChannelIfOfType(const Node& entry, Reader& reader, Component& component, const Field& field);
  void AddSteps(const Node& node, const std::function<std::function<void()>(const Node& value)>& setter_of);

  float length_ = 0;
  bool loops_ = false;
  std::vector<std::unique_ptr<Channel>> channels_;
  std::vector<Cue> cues_;
};

}  // namespace engine
