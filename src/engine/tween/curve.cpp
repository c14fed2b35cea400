/*
 * Reads curves from content nodes and evaluates them over time. `Read` picks the form by the shape
 * of the node and ends in keys in order of time, from which the constructor works out slopes if a
 * key is smooth. `At` then only searches and blends. A sway differs: it keeps a single key for its
 * middle and its length, and follows a sine.
 */
#include "engine/tween/curve.h"

namespace engine {
namespace {

std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find(' ')); }

Ease EaseOfKey(const Node& entry, Ease fallback) {
  const std::string_view key = entry.Key();
  const std::string_view name = Trim(key.substr(FirstWord(key).size()));
  if (name.empty()) return fallback;
  const auto ease = ParseEnum<Ease>(name);
  if (!ease) entry.Fail("there is no ease \"{}\"; they are named like Linear, Hold, OutBack and InOutSine", name);
  return *ease;
}

/// A list of numbers is one value for all types but float.
template <class T>
bool IsListOfValues(const Node& node) {
  if (!node.IsList() || node.Items().empty()) return false;
  const Node& first = node.Items().front();
  // Only the first item decides: for a `Vec2`, `[1, 2]` is one value and `[[0, 0], [1, 2]]` is
  // two.
  return std::same_as<T, float> || !first.IsText() || !ParseNumber<float>(first.Text());
}

/// The slope between two others that overshoots neither: flat where the curve turns round.
float GentleSlope(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Color GentleSlope(Color before, Color after) {
  return {GentleSlope(before.r, after.r), GentleSlope(before.g, after.g), GentleSlope(before.b, after.b),
          GentleSlope(before.a, after.a)};
}

template <class Vector>
Vector GentleSlope(Vector before, const Vector& after) {
  for (int axis = 0; axis < Vector::length(); ++axis) before[axis] = GentleSlope(before[axis], after[axis]);
  return before;
}

void RequireLength(const Node& node, float length) {
  if (length <= 0) node.Fail("this is spread over the clip, so the clip needs a \"length\"");
}

}  // namespace

void CheckPassLength(const Node& clip, float length) {
  if (length > 0 && length < kShortestPass) {
    clip.Fail("a clip must be a thousandth of a second long at least, or have no length");
  }
}

float ReadKeyTime(const Node& entry) {
  const auto time = ParseNumber<float>(FirstWord(entry.Key()));
  // A NaN would get past the order check in `Read`, as no ordered comparison with it is true.
  if (!time || !std::isfinite(*time)) entry.Fail("expected a time, not \"{}\"", entry.Key());
  return *time;
}

float LastKeyTime(const Node& node) {
  float last = 0;
  if (!node.IsMap()) return last;
  for (const Node& entry : node.Entries()) {
    last = std::max(last, ParseNumber<float>(FirstWord(entry.Key())).value_or(0));
  }
  return last;
}

template <class T>
CurveOf<T>::CurveOf(std::vector<Key> keys) : keys_(std::move(keys)) {
  // `At` looks at the slopes for smooth keys only, so without one the list stays empty.
  if (std::ranges::none_of(keys_, [](const Key& key) { return key.ease == Ease::Smooth; })) return;
  for (std::size_t i = 0; i < keys_.size(); ++i) slopes_.push_back(SlopeAt(i));
}

/// A curve that ends where it began is taken for a loop, and flows through its ends too.
template <class T>
T CurveOf<T>::SlopeAt(std::size_t index) const {
  const std::size_t last = keys_.size() - 1;
  const bool at_end = index == 0 || index == last;
  if (last == 0 || (at_end && keys_.front().value != keys_.back().value)) return T{} * 0.f;
  const auto towards = [&](std::size_t i) {
    return (keys_[i].value - keys_[i - 1].value) * (1 / (keys_[i].time - keys_[i - 1].time));
  };
  // At the ends of a loop the last stretch comes before and the first after, so both get the same
  // slope. Slopes of 1 and 3 give 2 * 1 * 3 / (1 + 3) = 1.5.
  return at_end ? GentleSlope(towards(last), towards(1)) : GentleSlope(towards(index), towards(index + 1));
}

template <class T>
T CurveOf<T>::At(float time) const {
  // With a reach of 8 around 2, 3 swings a second and a phase of 0.25, time 0 gives 2 + 8 *
  // sin(-pi / 2) = -6.
  if (sway_) return keys_[0].value + sway_->reach * std::sin(2 * kPi * (time * sway_->rate - sway_->phase));

  // A key whose time has just come counts as passed, so the stretch found ends later than `time`
  // and `span` is above 0.
  std::size_t next = 0;
  while (next < keys_.size() && keys_[next].time <= time) ++next;
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;

  const Key& from = keys_[next - 1];
  const Key& to = keys_[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const T value = Mix(from.value, to.value, Eased(to.ease, t));
  if (to.ease != Ease::Smooth) return value;
  // This adds the slopes at both keys to the smooth ease. It is 0 at `t` = 0 and `t` = 1, so the
  // keys are still met.
  return value + (slopes_[next - 1] * (1 - t) - slopes_[next] * t) * (t * (1 - t) * span);
}

template <class T>
CurveOf<T> CurveOf<T>::Read(const Node& node, Reader& reader, const CurveDefaults<T>& defaults) {
  std::vector<Key> keys;
  if (IsListOfValues<T>(node)) {
    RequireLength(node, defaults.length);
    // A lone item would divide by 0 without the minimum. Four items over 3 seconds stand at 0, 1,
    // 2 and 3.
    const float gaps = std::max(1.f, static_cast<float>(node.Items().size() - 1));
    for (const Node& item : node.Items()) {
      keys.push_back({static_cast<float>(keys.size()) / gaps * defaults.length, reader.Read<T>(item), defaults.ease});
    }
    return CurveOf(std::move(keys));
  }
  if (!node.IsMap()) return reader.Read<T>(node);
  if (node.Find("sway")) return ReadSway(node, reader, defaults);

  Ease ease = defaults.ease;
  reader.ReadIfGiven(node, "ease", ease);
  for (const Node& entry : node.Entries()) {
    if (entry.Key() == "ease") continue;
    const float time = ReadKeyTime(entry);
    // Equal times would leave a stretch of no length, by which `SlopeAt` would divide.
    if (!keys.empty() && time <= keys.back().time) entry.Fail("each key must be later than the one before it");
    keys.push_back({time, reader.Read<T>(entry), EaseOfKey(entry, ease)});
  }
  if (keys.empty()) node.Fail("a curve needs at least one key");
  return CurveOf(std::move(keys));
}

template <class T>
CurveOf<T> CurveOf<T>::ReadSway(const Node& node, Reader& reader, const CurveDefaults<T>& defaults) {
  node.AllowOnly({"sway", "around", "times", "phase"});
  RequireLength(node, defaults.length);
  T around = defaults.rest;
  float times = 1;
  float phase = 0;
  reader.ReadIfGiven(node, "around", around);
  reader.ReadIfGiven(node, "times", times);
  reader.ReadIfGiven(node, "phase", phase);

  // The key's time only serves `Length`; `At` takes just its value.
  CurveOf curve(std::vector<Key>{{defaults.length, around}});
  curve.sway_ = Sway{reader.Read<T>(node.Require("sway")), times / defaults.length, phase};
  return curve;
}

// The members are defined in here, so a curve of another type would not link.
template class CurveOf<float>;
template class CurveOf<Vec2>;
template class CurveOf<Vec3>;
template class CurveOf<Color>;

}  // namespace engine
