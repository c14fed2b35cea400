#include "engine/render/painter.h"

#include <array>
#include <limits>

#include "engine/render/damage.h"

namespace engine {
namespace {

constexpr Box kWhole{{0, 0}, {1, 1}};
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// An opaque picture gets a draw call without blending only when it covers this share of the view.
constexpr float kBackdropShare = 0.1f;
/// At a sharp bend a line is at most this many times as wide as elsewhere.
constexpr float kLongestMitre = 2;
constexpr float kMostTilesASide = 256;
/// The side of the device's tiles, in pixels.
constexpr float kTile = Damage::kTile;
/// An opaque part is drawn apart, at the cost of a draw call, only where it covers at least this many whole tiles.
constexpr float kFewestHiddenTiles = 40;
/// Texels of area to a pixel at which the device passes from one level to the next, and how near them it may choose
/// either, as it sets up each triangle.
constexpr std::array<float, 2> kLevelSteps{4, 16};
constexpr float kUndecidedShare = 0.05f;

Vec2 PointIn(const Box& box, Vec2 share) { return box.min * (1.f - share) + box.max * share; }
Box PartOf(const Box& box, const Box& part) { return {PointIn(box, part.min), PointIn(box, part.max)}; }
float AreaOf(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2; }

/// Of the part of a triangle that lies inside `box`.
float AreaOf(std::array<Vec2, 3> triangle, const Box& box) {
  // Each side of the box cuts off at most one corner, which adds one.
  std::array<Vec2, 8> polygon{}, kept{};
  std::copy(triangle.begin(), triangle.end(), polygon.begin());
  std::size_t count = 3;
  for (int axis = 0; axis < 2; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      const float edge = side < 0 ? box.min[axis] : box.max[axis];
      const auto inside = [&](Vec2 point) { return (point[axis] - edge) * side <= 0; };
      std::size_t left = 0;
      for (std::size_t i = 0; i < count; ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % count];
        if (inside(from)) kept[left++] = from;
        if (inside(from) != inside(to)) kept[left++] = Mix(from, to, (edge - from[axis]) / (to[axis] - from[axis]));
      }
      std::swap(polygon, kept);
      count = left;
    }
  }
  float twice = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % count];
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

/// Where the three slices of one axis begin and end, from 0 to 1.
std::array<float, 4> Cuts(float low_border, float high_border, float length) {
  const float whole = std::max({std::abs(length), low_border + high_border, std::numeric_limits<float>::min()});
  return {0, low_border / whole, 1 - high_border / whole, 1};
}

/// From a line's middle to its left edge, for a width of 2.
Vec2 SideAt(std::span<const LinePoint> points, std::size_t i) {
  const Vec2 here(points[i].position);
  const Vec2 in = i > 0 ? Normalized(here - Vec2(points[i - 1].position)) : Vec2{};
  const Vec2 out = i + 1 < points.size() ? Normalized(Vec2(points[i + 1].position) - here) : Vec2{};
  const Vec2 along = Normalized(in + out);
  return Vec2{-along.y, along.x} / std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
}

/// The texture that the device reads for a picture (null for none), and the part of it that the picture covers.
std::pair<Texture*, Box> ReadPlace(const Picture& picture) {
  Box uv = picture.Uv();
  Texture* texture = picture ? &picture.GetTexture()->ReadFrom(uv) : nullptr;
  return {texture, uv};
}

/// A field that rises from 0 along the bottom to 1 in the middle and falls to 0 along the top.
Picture Ridge() {
  Bitmap field({1, 3});
  field.Set({0, 1}, kWhite);
  return Picture(std::make_shared<WritableTexture>(field), {{0, 0.5f / 3}, {1, 2.5f / 3}});
}

}  // namespace

Painter::Painter() : plain_(std::make_shared<WritableTexture>(Bitmap({1, 1}, kWhite))), ridge_(Ridge()) {}

void Painter::BeginView(const Matrix& world_to_clip, Pixels size) {
  world_to_clip_ = world_to_clip;
  size_ = Vec2(size);
  batcher_.ClearView();
  painted_pixels_ = 0;
}

void Painter::BeginRenderer(const Matrix& transform, Color tint, const std::optional<Matrix>& to_clip) {
  mask_axes_.reset();
  Place(transform, to_clip);
  tint_ = tint;
  blend_ = Blend::Normal;
  clips_.assign(1, {.pixels = {{0, 0}, size_}});
}

void Painter::SetTransform(const Matrix& transform) { Place(transform, std::nullopt); }

void Painter::Place(const Matrix& transform, const std::optional<Matrix>& to_clip,
                    const std::optional<Matrix>& in_mask_space) {
  transform_ = transform;
  local_to_clip_ = to_clip ? *to_clip : world_to_clip_ * transform;
  in_mask_space_ = in_mask_space ? *in_mask_space : mask_axes_ ? world_to_mask_space_ * transform : transform;
}

void Painter::MeasureMasksIn(const Matrix& space, const Matrix& within) {
  mask_axes_ = glm::mat3(space);
  world_to_mask_space_ = glm::inverse(space);
  in_mask_space_ = within;
}

Vec2 Painter::OnMaskPlane(Vec3 in_space) const { return mask_axes_ ? Vec2(*mask_axes_ * in_space) : Vec2(in_space); }

void Painter::DrawPicture(const Picture& picture, const Box& box, Color color) {
  StageRectangle(picture, box, kWhole, color);
  DrawState state = StateFor(picture);
  const Cost whole = StagedCost(state);
  // Patches meet corner to edge, which could leave pinholes between them when turned. Near half size, and a quarter,
  // the level read depends on the last bits of a triangle's set-up, which are not those of the whole.
  const bool undecided =
      std::ranges::any_of(kLevelSteps, [&](float step) { return std::abs(whole.shrink / step - 1) < kUndecidedShare; });
  // A wholly opaque picture is drawn whole, so that a backdrop still hides all that came before it.
  const bool patched = IsUpright() && !undecided && !picture.IsOpaque() &&
                       !(picture.Patches().empty() && picture.SolidPatches().empty());
  const bool shrunken = whole.shrunken;
  if (patched) {
    Unstage();
    for (const Box& patch : picture.Patches()) StageRectangle(picture, PartOf(box, patch), patch, color);
  }

  const bool hides = Premultiply(color) >> 24 == 255 && !state.mask;
  // Plain colour is opaque wherever its colour is. Blended, it costs next to nothing and shares the call of the
  // colour around it.
  if ((!picture || picture.IsOpaque()) && hides) {
    const Box view{{0, 0}, size_};
    const Box covered = StagedBounds().Common(state.clip);
    if (picture && covered.HasArea() && covered.Area() >= kBackdropShare * view.Area()) state.shading = Shading::Opaque;
    if (covered == view && IsUpright()) BeginView(world_to_clip_, Pixels(size_));  // it hides all that came before
  }
  // Drawn whole, it costs what was found above, as long as nothing since has changed what is staged, the texture, the
  // clip or a shading that the cost depends on.
  Submit(state, shrunken, patched ? std::nullopt : std::optional(whole));
  if (!patched || picture.SolidPatches().empty()) return;

  const bool apart = hides && !shrunken;
  for (const Box& patch : picture.SolidPatches()) {
    if (apart) {
      DrawSolid(picture, PartOf(box, patch), patch, color, state);
    } else {
      StageRectangle(picture, PartOf(box, patch), patch, color);
    }
  }
  Submit(state, shrunken);
}

// Without blending, the device drops all that was drawn before on a tile that one triangle covers whole. The two
// triangles of a rectangle meet on a diagonal that crosses nearly every tile of a wide, low part, so the whole tiles
// of one are drawn as a single larger triangle cut to them, and only the rest as rectangles.
void Painter::DrawSolid(const Picture& picture, const Box& box, const Box& part, Color color, DrawState state) {
  const Vec2 start = ToPixels(local_to_clip_ * Vec4(box.min, 0, 1)),
             end = ToPixels(local_to_clip_ * Vec4(box.max, 0, 1));
  const Box pixels{glm::min(start, end), glm::max(start, end)};
  const Box tiles = WholeTilesIn(pixels).Common(state.clip);
  if (tiles.Area() < kFewestHiddenTiles * kTile * kTile) {
    return StageRectangle(picture, box, part, color);
  }

  // From 0 at `start` to 1 at `end`; exact at both, so that the rims meet their neighbours without a seam.
  const auto share = [&](Vec2 pixel) { return (pixel - start) / (end - start); };
  const auto stage = [&](const Box& piece) {
    if (piece.HasArea()) {
      const Box shares{share(piece.min), share(piece.max)};
      StageRectangle(picture, PartOf(box, shares), PartOf(part, shares), color);
    }
  };
  stage({pixels.min, {tiles.min.x, pixels.max.y}});
  stage({{tiles.max.x, pixels.min.y}, pixels.max});
  stage({{tiles.min.x, pixels.min.y}, {tiles.max.x, tiles.min.y}});
  stage({{tiles.min.x, tiles.max.y}, {tiles.max.x, pixels.max.y}});

  // The triangle is drawn on its own; the rims stay staged with the rest of the picture.
  std::swap(staged_vertices_, set_aside_vertices_);
  std::swap(staged_indices_, set_aside_indices_);
  const Box read = PartOf(ReadPlace(picture).second, part);
  const std::uint32_t packed = Premultiply(color);
  const Vec2 reach = 2.f * tiles.Size() + kTile;
  for (const Vec2& corner : {tiles.min, tiles.min + Vec2{reach.x, 0}, tiles.min + Vec2{0, reach.y}}) {
    staged_indices_.push_back(static_cast<std::uint16_t>(staged_vertices_.size()));
    StageVertex({PointIn(box, share(corner)), 0}, PointIn(read, share(corner)), packed);
  }
  state.clip = tiles;
  state.shading = Shading::Opaque;
  Submit(state, false);
  std::swap(staged_vertices_, set_aside_vertices_);
  std::swap(staged_indices_, set_aside_indices_);
}

Box Painter::WholeTilesIn(const Box& pixels) const {
  // Tiles are counted from the top of the view, pixels from its bottom.
  const float top = size_.y;
  return {{std::ceil(pixels.min.x / kTile) * kTile, top - std::floor((top - pixels.min.y) / kTile) * kTile},
          {std::floor(pixels.max.x / kTile) * kTile, top - std::ceil((top - pixels.max.y) / kTile) * kTile}};
}

void Painter::DrawSliced(const Picture& picture, const Box& box, Color color, float border_scale) {
  const auto [low, high] = picture.Borders();
  std::array<std::array<float, 4>, 2> from, to;
  for (int axis = 0; axis < 2; ++axis) {
    from[axis] = Cuts(low[axis], high[axis], picture.Size()[axis]);
    to[axis] = Cuts(low[axis] * border_scale, high[axis] * border_scale, box.Size()[axis]);
  }
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto slice = [&](const auto& cuts) {
        return Box{{cuts[0][x], cuts[1][y]}, {cuts[0][x + 1], cuts[1][y + 1]}};
      };
      if (slice(to).HasArea()) StageRectangle(picture, PartOf(box, slice(to)), slice(from), color);
    }
  }
  Submit(StateFor(picture));
}

void Painter::DrawTiled(const Picture& picture, const Box& box, Vec2 tile_size, Color color) {
  if (!Box{{}, tile_size}.HasArea()) return;
  const Vec2 tiles = glm::min(glm::abs(box.Size()) / tile_size, kMostTilesASide);
  for (Vec2 tile{0, 0}; tile.y < tiles.y; ++tile.y) {
    for (tile.x = 0; tile.x < tiles.x; ++tile.x) {
      const Vec2 end = glm::min(tile + 1.f, tiles);
      const Box place = PartOf(box, {tile / tiles, end / tiles});
      if (end == tile + 1.f) {
        DrawPicture(picture, place, color);
      } else {
        StageRectangle(picture, place, {{0, 0}, end - tile}, color);
        Submit(StateFor(picture));
      }
    }
  }
}

void Painter::DrawOutlined(const Picture& picture, const Box& box, Color color, Color outline, float width) {
  if (!picture) return;
  const Vec2 reach = width / picture.PixelSize();
  const Box widened{-reach, 1.f + reach};
  StageRectangle(picture, PartOf(box, widened), widened, color);
  DrawState state = StateFor(picture);
  state.shading = Shading::Outlined;
  state.outlined_uv = ReadPlace(picture).second;
  state.outline_reach = reach * state.outlined_uv.Size();
  state.outline_color = outline;
  Submit(state);
}

void Painter::DrawGlyph(const Picture& glyph, const Box& box, Color color, float edge) {
  StageRectangle(glyph, box, kWhole, color);
  for (GpuVertex& vertex : staged_vertices_) vertex.field_edge = edge;
  DrawState state = StateFor(glyph);
  state.shading = Shading::Field;
  Submit(state);
}

void Painter::DrawQuad(const Picture& picture, std::span<const Vertex, 4> corners) {
  DrawTriangles(picture, corners, kQuadIndices);
}

void Painter::DrawTriangles(const Picture& picture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices) {
  const Box place = ReadPlace(picture).second;
  for (const Vertex& vertex : vertices) {
    StageVertex(vertex.position, PointIn(place, vertex.uv), Premultiply(vertex.color));
  }
  staged_indices_.assign(indices.begin(), indices.end());
  Submit(StateFor(picture));
}

void Painter::DrawLine(const Picture& picture, std::span<const LinePoint> points) {
  // For smooth edges a plain line is drawn like a glyph: its ink ends somewhere on a field twice as wide.
  const Picture& band = picture ? picture : ridge_;
  DrawState state = StateFor(band);
  if (!picture) state.shading = Shading::Field;
  const Box place = ReadPlace(band).second;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float field_width = 2 * std::max(points[i - 1].width, points[i].width);
    if (field_width <= 0) continue;
    for (const auto& [point, across] : {std::pair{i - 1, 0.f}, {i, 0.f}, {i, 1.f}, {i - 1, 1.f}}) {
      const auto& [position, width, color] = points[point];
      const Vec2 offset = SideAt(points, point) * (picture ? width : field_width) * (across - 0.5f);
      const float along = static_cast<float>(point) / static_cast<float>(points.size() - 1);
      StageVertex(position + Vec3(offset, 0), PointIn(place, {along, across}), Premultiply(color));
      staged_vertices_.back().field_edge = 1 - width / field_width;
    }
    staged_indices_.assign(kQuadIndices.begin(), kQuadIndices.end());
    Submit(state);
  }
}

void Painter::PushClip(const Box& box) {
  StageRectangle({}, box, kWhole, kWhite);
  const Box bounds = StagedBounds();
  Unstage();
  Clip clip = clips_.back();
  clip.pixels = clip.pixels.Common({glm::round(bounds.min), glm::round(bounds.max)});
  clips_.push_back(clip);
}

void Painter::PushMask(const Picture& picture, const Box& box, MaskSide side) {
  if (side == MaskSide::Inside) {
    PushClip(box);
  } else {
    clips_.push_back(clips_.back());
  }
  Clip& clip = clips_.back();
  const glm::mat2 axes(OnMaskPlane(Vec3(in_mask_space_[0])) * box.Size().x,
                       OnMaskPlane(Vec3(in_mask_space_[1])) * box.Size().y);
  if (std::abs(glm::determinant(axes)) < 1e-12f) {
    if (side == MaskSide::Inside) clip.pixels = {};
    return;
  }
  const glm::mat2 inverse = glm::inverse(axes);
  clip.to_mask = {inverse[0], inverse[1], -(inverse * OnMaskPlane(Vec3(in_mask_space_ * Vec4(box.min, 0, 1))))};
  std::tie(clip.mask, clip.mask_uv) = ReadPlace(picture ? picture : plain_);
  clip.inverted = side == MaskSide::Outside;
}

void Painter::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void Painter::StageRectangle(const Picture& picture, const Box& box, const Box& part, Color color) {
  for (const std::uint16_t index : kQuadIndices) {
    staged_indices_.push_back(static_cast<std::uint16_t>(staged_vertices_.size() + index));
  }
  const std::uint32_t packed = Premultiply(color);
  const Box read = PartOf(ReadPlace(picture).second, part);
  StageVertex({box.min, 0}, read.min, packed);
  StageVertex({box.max.x, box.min.y, 0}, {read.max.x, read.min.y}, packed);
  StageVertex({box.max, 0}, read.max, packed);
  StageVertex({box.min.x, box.max.y, 0}, {read.min.x, read.max.y}, packed);
}

void Painter::StageVertex(Vec3 position, Vec2 uv, std::uint32_t color) {
  const Clip& clip = clips_.back();
  const Vec2 mask_uv =
      clip.mask ? clip.to_mask * Vec3(OnMaskPlane(Vec3(in_mask_space_ * Vec4(position, 1))), 1) : Vec2{};
  staged_vertices_.push_back({local_to_clip_ * Vec4(position, 1), uv, mask_uv, color, 0});
}

DrawState Painter::StateFor(const Picture& picture) const {
  const Clip& clip = clips_.back();
  return {.texture = ReadPlace(picture).first,
          .clip = clip.pixels,
          .mask = clip.mask,
          .mask_inverted = clip.inverted,
          .mask_uv = clip.mask_uv};
}

void Painter::Submit(DrawState state, std::optional<bool> shrunken, std::optional<Cost> cost) {
  const Box bounds = StagedBounds().Common(state.clip);
  if (bounds.HasArea() &&
      std::ranges::any_of(staged_vertices_, [](const GpuVertex& vertex) { return vertex.color != 0; })) {
    if (!cost) cost = StagedCost(state);
    cost->shrunken = shrunken.value_or(cost->shrunken);
    painted_pixels_ += cost->pixels;
    batcher_.Add(state, bounds, cost->shrunken, cost->pixels, staged_vertices_, staged_indices_);
  }
  Unstage();
}

void Painter::Unstage() {
  staged_vertices_.clear();
  staged_indices_.clear();
}

std::uint32_t Painter::Premultiply(Color color) const {
  const Color tinted = color * tint_;
  const float alpha = Clamp01(tinted.a);
  return PackColor((tinted * alpha).WithAlpha(blend_ == Blend::Additive ? 0 : alpha));
}

Box Painter::StagedBounds() const {
  constexpr float kFar = std::numeric_limits<float>::max();
  Box bounds{Vec2(kFar), Vec2(-kFar)};
  std::size_t behind = 0;
  for (const GpuVertex& vertex : staged_vertices_) {
    if (vertex.position.z < -vertex.position.w) {
      ++behind;
    } else {
      const Vec2 pixel = ToPixels(vertex.position);
      bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
  }
  // What reaches from behind the camera to before it may show anywhere.
  return behind > 0 && behind < staged_vertices_.size() ? Box{{0, 0}, size_} : bounds;
}

Painter::Cost Painter::StagedCost(const DrawState& state) const {
  const auto texels = state.texture ? static_cast<float>(state.texture->Size().x * state.texture->Size().y) : 0.f;
  const bool can_shrink = texels > 1 && state.shading != Shading::Field;
  Cost cost;
  for (std::size_t i = 0; i + 2 < staged_indices_.size(); i += 3) {
    const auto corner = [&](std::size_t k) -> const GpuVertex& { return staged_vertices_[staged_indices_[i + k]]; };
    const Vec2 a = ToPixels(corner(0).position), b = ToPixels(corner(1).position), c = ToPixels(corner(2).position);
    const float pixels = AreaOf(a, b, c);
    const float shrink = can_shrink ? AreaOf(corner(0).uv, corner(1).uv, corner(2).uv) * texels / pixels : 0;
    cost.shrunken |= shrink > 4;
    cost.shrink = std::max(cost.shrink, shrink);
    const Box bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    if (bounds.Common(state.clip).HasArea()) cost.pixels += AreaOf({a, b, c}, state.clip);
  }
  return cost;
}

bool Painter::IsUpright() const {
  const Vec4 x = local_to_clip_[0], y = local_to_clip_[1];
  return x.y == 0 && y.x == 0 && x.z == 0 && y.z == 0;
}

}  // namespace engine
