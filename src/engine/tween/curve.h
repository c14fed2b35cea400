#pragma once

#include <span>
#include <vector>

#include "engine/content/codec.h"
#include "engine/tween/ease.h"

namespace engine {

/// What a file's curve takes from its surroundings.
template <class T>
struct CurveDefaults {
  float length = 1;  ///< of an even list or a sway; 0 refuses both
  Ease ease = Ease::Linear;
  T rest{};  ///< the middle of a sway
};

/// A value that changes with time: a float, `Vec2`, `Vec3` or `Color`. Files write it in one of four ways:
///
///     3                                    constant
///     [0, 20, -5, 0]                       spread evenly
///     {0: 0, 0.3 OutBack: 20, 1: 0}        by time, with the ease that leads to a key; `ease:` sets it for all
///     {sway: 8, around: 2, times: 3, phase: 0.25}
template <class T>
class CurveOf {
 public:
  struct Key {
    float time;
    T value;
    Ease ease = Ease::Linear;  ///< of the way from the key before
  };

  CurveOf(T constant = {}) : CurveOf(std::vector<Key>{{0, constant}}) {}
  /// At least one, in order of time.
  explicit CurveOf(std::vector<Key> keys);

  static CurveOf Read(const Node& node, Reader& reader, const CurveDefaults<T>& defaults = {});

  /// The first and last keys hold beyond the ends.
  T At(float time) const;
  /// The time of the last key.
  float Length() const { return keys_.back().time; }
  std::span<const Key> Keys() const { return keys_; }

 private:
  struct Sway {
    T reach;
    float rate;   // swings a second
    float phase;  // the part of a swing by which it lags
  };

  static CurveOf ReadSway(const Node& node, Reader& reader, const CurveDefaults<T>& defaults);
  T SlopeAt(std::size_t index) const;

  std::vector<Key> keys_;
  std::vector<T> slopes_;  // at each key, for `Ease::Smooth`
  std::optional<Sway> sway_;
};

using Curve = CurveOf<float>;
using ColorCurve = CurveOf<Color>;

template <class T>
struct Codec<CurveOf<T>> {
  static void Read(const Node& node, CurveOf<T>& curve, Reader& reader) { curve = CurveOf<T>::Read(node, reader); }
};

/// The time that is the key of this entry of a map, like 0.5 in `{0.5: Step}`.
float ReadKeyTime(const Node& entry);

/// The latest time among the keys of a map, which need not all be times; 0 for any other node.
float LastKeyTime(const Node& node);

/// The shortest pass, in seconds, of what may repeat: each pass that falls into a frame is played, so a shorter one
/// would play thousands a frame.
constexpr float kShortestPass = 0.001f;

/// Fails unless a clip that repeats `length` seconds is of no length or of `kShortestPass` at least.
void CheckPassLength(const Node& clip, float length);

/// Calls `step(time, value)` for the keys of something that cannot be blended, written like a curve: by time, as a list
/// whose items share `length` evenly, or as one value.
template <class Step>
void ForEachStep(const Node& node, float length, Step step) {
  if (node.IsMap()) {
    for (const Node& entry : node.Entries()) step(ReadKeyTime(entry), entry);
  } else if (node.IsList()) {
    const auto count = static_cast<float>(node.Items().size());
    for (float i = 0; const Node& item : node.Items()) step(length * i++ / count, item);
  } else {
    step(0.f, node);
  }
}

}  // namespace engine
