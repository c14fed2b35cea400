/*
 * Holds the plane geometry that colliders rest on: convex pieces, which are either discs or
 * counterclockwise polygons. CutIntoConvexPieces splits an outline by repeatedly taking off the
 * largest piece that LongestEar finds, with Simplify tidying what remains. Transformed keeps the
 * winding counterclockwise even under mirroring, because DistanceAlong and Thickness read the
 * inside from the sign of cross products. Overlaps leaves the distance between cores to Box2D and
 * adds the radii itself.
 */
#include "engine/physics/convex.h"

#include <box2d/b2_distance.h>

namespace engine {
namespace {

constexpr float kLeastArea = 1e-6f;
constexpr float kLeastLength = 1e-5f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Positive when the way from `a` over `b` to `c` bends to the left.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

/// Negative for a clockwise outline.
float Area(std::span<const Vec2> outline) {
  float twice = 0;
  // Sums a fan of triangles from the first corner. A unit square gives 1 + 1 = 2, halved to 1;
  // fewer than three corners give 0.
  for (std::size_t i = 2; i < outline.size(); ++i) twice += Bend(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

Vec2 Corner(std::span<const Vec2> outline, std::size_t index) { return outline[index % outline.size()]; }

bool CrossesItself(std::span<const Vec2> outline) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Starts two edges on, as neighbours share a corner. The last edge also touches the first, but
    // the shared corner makes one product 0, and only strict crossings count.
    for (std::size_t j = i + 2; j < outline.size(); ++j) {
      const Vec2 a = outline[i], b = outline[i + 1], c = outline[j], d = Corner(outline, j + 1);
      if (Bend(a, b, c) * Bend(a, b, d) < 0 && Bend(c, d, a) * Bend(c, d, b) < 0) return true;
    }
  }
  return false;
}

/// How many corners from `first` on can be cut off as one piece: fewer than 3 when there is no such piece.
std::size_t LongestEar(std::span<const Vec2> outline, std::size_t first) {
  const Vec2 a = outline[first];
  std::size_t count = 2;
  for (; count < std::min(outline.size(), Convex::kMostCorners); ++count) {
    const Vec2 b = Corner(outline, first + count - 1), c = Corner(outline, first + count);
    // The new corner c must keep the piece bending left in three places: across the triangle, at
    // b, and at a, where the outline of the piece closes.
    const bool convex = Bend(a, b, c) > 0 && Bend(Corner(outline, first + count - 2), b, c) > 0 &&
                        Bend(c, a, Corner(outline, first + 1)) > 0;
    // Another corner inside the new triangle or on its border would be covered by the piece, so
    // the growth stops there. Points equal to a triangle corner are let through.
    const auto intrudes = [&](Vec2 p) {
      return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
    };
    if (!convex || std::ranges::any_of(outline, intrudes)) break;
  }
  return count;
}

/// Drops corners that are none, such as those on a straight line.
void Simplify(std::vector<Vec2>& outline) {
  for (std::size_t i = 0; outline.size() > 2 && i < outline.size(); ++i) {
    if (std::abs(Bend(Corner(outline, i + outline.size() - 1), outline[i], Corner(outline, i + 1))) < kLeastArea) {
      // The next corner slides into this index, so i steps back. At 0 the unsigned value wraps,
      // and the loop's increment brings it back to 0.
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i--));
    }
  }
}

// The proxy keeps a pointer to the storage, which must therefore outlive it.
void Fill(b2DistanceProxy& proxy, const Convex& piece, std::span<b2Vec2> storage) {
  std::ranges::transform(piece.Corners(), storage.begin(), [](Vec2 p) { return b2Vec2(p.x, p.y); });
  proxy.Set(storage.data(), static_cast<int>(piece.count), 0);
}

// The direction must have length 1. With the center 5 ahead and 3 aside and a radius of 5, the hit
// is at 5 - 4 = 1; a start inside the disc gives 0.
std::optional<float> DistanceToDisc(Vec2 to_center, float radius, Vec2 direction) {
  if (glm::length(to_center) <= radius) return 0.f;
  const float along = glm::dot(to_center, direction), aside = Cross(direction, to_center);
  if (along <= 0 || std::abs(aside) > radius) return std::nullopt;
  return along - std::sqrt(radius * radius - aside * aside);
}

}  // namespace

Convex Convex::Rectangle(const Box& box) {
  return {{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}, 4};
}

Box Convex::Bounds() const {
  Box box{corners[0], corners[0]};
  for (const Vec2& corner : Corners()) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
  return {box.min - radius, box.max + radius};
}

// For a polygon this is its area over the diagonal of its bounds: a 4 by 3 rectangle gives 12 / 5
// = 2.4.
float Convex::Thickness() const { return IsDisc() ? 2 * radius : Area(Corners()) / glm::length(Bounds().Size()); }

std::optional<Convex> Convex::Transformed(const Matrix& matrix) const {
  Convex result = *this;
  for (std::size_t i = 0; i < count; ++i) result.corners[i] = Vec2(matrix * Vec4(corners[i], 0, 1));
  if (IsDisc()) {
    // A disc stays a disc under uneven scale and takes the larger one: radius 1 scaled by 2 and 3
    // becomes 3.
    result.radius *= std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
    return result.radius > kLeastLength ? std::optional(result) : std::nullopt;
  }
  const float area = Area(result.Corners());
  // Mirroring turns the outline clockwise, so the corners are put back in counterclockwise order.
  if (area < 0) std::ranges::reverse(std::span(result.corners.data(), count));
  return std::abs(area) > kLeastArea ? std::optional(result) : std::nullopt;
}

bool Convex::Overlaps(const Convex& other) const {
  std::array<b2Vec2, kMostCorners> own_corners, other_corners;
  b2DistanceInput input;
  Fill(input.proxyA, *this, own_corners);
  Fill(input.proxyB, other, other_corners);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  // Box2D reads the cache's count before it starts, so it must begin at zero.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // The small slack makes shapes that just touch count as overlapping.
  return output.distance <= radius + other.radius + kLeastLength;
}

std::optional<float> Convex::DistanceAlong(Vec2 from, Vec2 direction) const {
  if (IsDisc()) return DistanceToDisc(corners[0] - from, radius, direction);
  float enter = 0, leave = std::numeric_limits<float>::max();
  // Clips the ray by the inner side of each edge. From (-2, 0.5) going right, the unit square at
  // the origin is entered at 2 and left at 3, so the answer is 2. A start inside gives 0.
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 edge = Corner(Corners(), i + 1) - corners[i];
    const float depth = Cross(edge, from - corners[i]), inward = Cross(edge, direction);
    if (inward > 0) enter = std::max(enter, -depth / inward);
    if (inward < 0) leave = std::min(leave, -depth / inward);
    // The ray runs parallel to this edge and outside it, so it can never enter.
    if (inward == 0 && depth < 0) return std::nullopt;
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

// Returns nothing for an outline that crosses itself, encloses no area or cannot be cut to the
// end. An L of six corners becomes two pieces of four corners each.
std::vector<Convex> CutIntoConvexPieces(std::vector<Vec2> outline) {
  if (CrossesItself(outline)) return {};
  if (Area(outline) < 0) std::ranges::reverse(outline);
  std::vector<Convex> pieces;
  for (Simplify(outline); outline.size() > 2; Simplify(outline)) {
    std::size_t first = 0;
    for (std::size_t i = 1; i < outline.size(); ++i) {
      if (LongestEar(outline, i) > LongestEar(outline, first)) first = i;
    }
    Convex& piece = pieces.emplace_back();
    piece.count = LongestEar(outline, first);
    if (piece.count < 3) return {};
    std::ranges::rotate(outline, outline.begin() + static_cast<std::ptrdiff_t>(first));
    std::copy_n(outline.begin(), piece.count, piece.corners.begin());
    // The piece's first and last corners stay, and the cut between them becomes an edge of the
    // remaining outline.
    outline.erase(outline.begin() + 1, outline.begin() + static_cast<std::ptrdiff_t>(piece.count - 1));
  }
  return pieces;
}

}  // namespace engine
