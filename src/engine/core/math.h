#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Matrix = glm::mat4;
using Pixels = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// Each channel from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle; `min` is its bottom left corner.
struct Box {
  Vec2 min, max;

  static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  /// False also for a box that is not a number.
  bool HasArea() const { return min.x < max.x && min.y < max.y; }
  /// 0 for a box without any.
  float Area() const { return HasArea() ? Size().x * Size().y : 0; }
  /// The part that lies in both; without area where they do not overlap.
  Box Common(const Box& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Box& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }

  bool operator==(const Box&) const = default;
};

/// Unlike `std::clamp` it is defined for crossed bounds: `low` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// `value` + `step`, held within the range of int: a counter that stops at the top rather than wrapping round. `step`
/// is wider than int so that any int can be taken away: `AddClamped(value, -std::int64_t{taken})`.
constexpr int AddClamped(int value, std::int64_t step) {
  using Limits = std::numeric_limits<int>;
  // Any step beyond 2^32 either way gives the answer that 2^32 gives, and a sum of that size cannot overflow.
  constexpr std::int64_t kReach = std::int64_t{1} << 32;
  return static_cast<int>(Clamp(std::int64_t{value} + Clamp(step, -kReach, kReach), Limits::min(), Limits::max()));
}

/// Truncated toward zero like a cast, and held within the range of int, where the cast is undefined.
constexpr int TruncatedClamped(double value) {
  using Limits = std::numeric_limits<int>;
  return value != value ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

/// Goes on beyond the ends, and gives exactly `to` at 1.
template <class T>
constexpr T Mix(const T& from, const std::type_identity_t<T>& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return Mix(from, to, Clamp01(t)); }
template <class T>
requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t) { return Mix(from, to, Clamp01(t)); }

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A step of at most `distance` that never passes `to`.
inline float MoveTowards(float from, float to, float distance) {
  return std::abs(to - from) <= distance ? to : from + (to > from ? distance : -distance);
}
template <class Vector>
requires std::is_class_v<Vector> Vector MoveTowards(Vector from, Vector to, float distance) {
  const float gap = glm::distance(from, to);
  return gap <= distance || gap == 0 ? to : from + (to - from) / gap * distance;
}

/// Of length 1, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vector{};
}

/// Less than 0.00001 apart.
template <class T>
bool Near(T a, T b) {
  return glm::distance(a, b) < 1e-5f;
}

/// The same rotation with the same sign: a whole turn differs from none.
inline bool Near(Quat a, Quat b) { return glm::dot(a, b) > 1 - 1e-6f; }

/// `value` brought into [0, length).
inline float Wrap(float value, float length) {
  const float rest = std::fmod(value, length);
  const float wrapped = rest < 0 ? rest + length : rest + 0.f;  // adding 0 turns -0 into 0
  return wrapped < length ? wrapped : 0;
}

/// The shortest turn between two angles, in degrees from -180 (excluded) to 180.
inline float TurnBetween(float from, float to) {
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

/// Degrees anticlockwise from the x axis, -180 to 180.
inline float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

inline Vec2 DirectionOf(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// Turns about z, then x, then y, in degrees.
Quat RotationOf(Vec3 angles);
Vec3 AnglesOf(Quat rotation);

}  // namespace engine
