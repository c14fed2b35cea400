#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/enum.h"
#include "engine/render/batcher.h"
#include "engine/render/picture.h"

namespace engine {

ENGINE_ENUM(Blend, int, Normal, Additive);
/// Where, of a mask, the masked thing shows.
ENGINE_ENUM(MaskSide, int, Inside, Outside);

struct Vertex {
  Vec3 position;
  Vec2 uv;  ///< (0, 0) is the picture's bottom left corner, (1, 1) its top right; stay within them
  Color color;
};

struct LinePoint {
  Vec3 position;
  float width = 1;
  Color color;
};

/// Takes what a renderer draws, back to front. Lengths are in the space of `SetTransform`.
///
/// Whatever is off screen or wholly transparent is dropped here, and there are no back faces. An empty picture draws
/// plain colour. Pictures must live until the frame is drawn. Each renderer starts with its object's transform and
/// its material's tint and blending.
class Painter {
 public:
  /// To the world, or for an overlay to screen pixels with y up.
  void SetTransform(const Matrix& transform);
  const Matrix& Transform() const { return transform_; }
  /// Changing it costs no draw call.
  void SetBlend(Blend blend) { blend_ = blend; }

  /// Stretched over `box`; a box with crossed corners mirrors it.
  void DrawPicture(const Picture& picture, const Box& box, Color color = kWhite);
  /// The borders keep their size, `border_scale` times the picture's own, and shrink only where they do not fit.
  void DrawSliced(const Picture& picture, const Box& box, Color color = kWhite, float border_scale = 1);
  /// Repeated from the bottom left corner, and cut off at the other.
  void DrawTiled(const Picture& picture, const Box& box, Vec2 tile_size, Color color = kWhite);
  /// The outline lies outside the ink, `width` pixels of the drawing wide. Costs a draw call and many samples.
  void DrawOutlined(const Picture& picture, const Box& box, Color color, Color outline, float width);

  /// The corners are bottom left, bottom right, top right, top left.
  void DrawQuad(const Picture& picture, std::span<const Vertex, 4> corners);
  void DrawTriangles(const Picture& picture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
  /// A band through the points, in the x-y plane, with the picture's width stretched along it.
  void DrawLine(const Picture& picture, std::span<const LinePoint> points);

  /// Until `PopClip`, draws only inside the upright screen rectangle round `box`.
  void PushClip(const Box& box);
  /// Until `PopClip`, draws only as far as `picture`, stretched over `box`, is opaque (or is not). Of nested masks only
  /// the innermost keeps its shape; the others cut to their rectangles.
  void PushMask(const Picture& picture, const Box& box, MaskSide side = MaskSide::Inside);
  void PopClip();

 private:
  friend class Graphics;
  friend class TextLayout;

  using Shading = DrawState::Shading;

  struct Clip {
    Box pixels;
    Texture* mask = nullptr;
    bool inverted = false;
    Box mask_uv;
    /// From `OnMaskPlane` to 0 to 1 over the mask's picture.
    glm::mat3x2 to_mask;
  };

  struct Cost {
    float pixels = 0;
    bool shrunken = false;
    float shrink = 0;  ///< texels of area to a pixel, at most
  };

  Painter();

  void BeginView(const Matrix& world_to_clip, Pixels size);
  /// `to_clip`, where given, takes the place of the view's matrix times `transform`, which it must equal but for the
  /// rounding.
  void BeginRenderer(const Matrix& transform, Color tint, const std::optional<Matrix>& to_clip = std::nullopt);
  /// `SetTransform`, with `to_clip` as `BeginRenderer` takes it; `in_mask_space`, where given, is the transform's
  /// matrix in the space that `MeasureMasksIn` gave.
  void Place(const Matrix& transform, const std::optional<Matrix>& to_clip,
             const std::optional<Matrix>& in_mask_space = std::nullopt);
  /// Until the next `BeginRenderer`, masks are placed in the space of an object whose world matrix is `space`, rather
  /// than in the world, and `within` is the transform's matrix there: an object that carries a mask and what it
  /// masks, in which their local matrices keep them still to the last bit, however far it moves.
  void MeasureMasksIn(const Matrix& space, const Matrix& within);
  /// Where a point or a direction of the space that masks are placed in lies on a plane upright to the world's view,
  /// without the space's own place: in the world, its x and y.
  Vec2 OnMaskPlane(Vec3 in_space) const;
  /// `glyph` is a distance field, whose ink ends at the value `edge`.
  void DrawGlyph(const Picture& glyph, const Box& box, Color color, float edge);

  /// Stages what `DrawPicture` draws of an opaque `part` (0 to 1) of a picture over `box`, and draws the rest.
  void DrawSolid(const Picture& picture, const Box& box, const Box& part, Color color, DrawState state);
  /// Of the device's tiles, those that lie wholly inside `pixels`.
  Box WholeTilesIn(const Box& pixels) const;
  /// Stages the `part` (0 to 1) of a picture over `box`.
  void StageRectangle(const Picture& picture, const Box& box, const Box& part, Color color);
  /// `uv` is where in the texture that the device reads.
  void StageVertex(Vec3 position, Vec2 uv, std::uint32_t color);
  DrawState StateFor(const Picture& picture) const;
  /// Passes on what is staged, unless it cannot be seen; whether it is drawn small is found unless given, and what it
  /// costs unless already known.
  void Submit(DrawState state, std::optional<bool> shrunken = std::nullopt, std::optional<Cost> cost = std::nullopt);
  void Unstage();

  std::uint32_t Premultiply(Color color) const;
  Vec2 ToPixels(Vec4 clip_position) const { return (Vec2(clip_position) / clip_position.w + 1.f) * size_ / 2.f; }
  Box StagedBounds() const;
  Cost StagedCost(const DrawState& state) const;
  bool IsUpright() const;

  Batcher batcher_;
  Matrix world_to_clip_, transform_, local_to_clip_;
  /// The transform in the space that masks are placed in, and that space's axes in the world and the world's matrix
  /// there, unless it is the world.
  Matrix in_mask_space_;
  std::optional<glm::mat3> mask_axes_;
  Matrix world_to_mask_space_;
  Vec2 size_;
  Color tint_;
  Blend blend_ = Blend::Normal;
  std::vector<Clip> clips_;
  std::vector<GpuVertex> staged_vertices_, set_aside_vertices_;
  std::vector<std::uint16_t> staged_indices_, set_aside_indices_;
  Picture plain_, ridge_;
  float painted_pixels_ = 0;
};

}  // namespace engine
