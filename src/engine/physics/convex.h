#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What colliders are made of: a disc (one corner and a radius) or a convex polygon, anticlockwise.
struct Convex {
  static constexpr std::size_t kMostCorners = 8;

  static Convex Disc(Vec2 center, float radius) { return {{center}, 1, radius}; }
  static Convex Rectangle(const Box& box);

  bool IsDisc() const { return count == 1; }
  std::span<const Vec2> Corners() const { return {corners.data(), count}; }
  Box Bounds() const;
  /// Roughly how wide it is the narrow way.
  float Thickness() const;

  /// A disc stays round and takes the larger scale. Nothing is left of a piece that is scaled flat.
  std::optional<Convex> Transformed(const Matrix& matrix) const;

  /// Touching counts.
  bool Overlaps(const Convex& other) const;
  /// How far along a direction of length 1 it is met; 0 from inside.
  std::optional<float> DistanceAlong(Vec2 from, Vec2 direction) const;

  std::array<Vec2, kMostCorners> corners;
  std::size_t count = 0;
  float radius = 0;
};

/// The outline may run either way round. The answer is empty if it crosses itself or encloses nothing.
std::vector<Convex> CutIntoConvexPieces(std::vector<Vec2> outline);

}  // namespace engine
