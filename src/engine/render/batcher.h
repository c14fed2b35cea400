#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct GpuVertex {
  Vec4 position;  ///< in clip space
  Vec2 uv;
  Vec2 mask_uv;         ///< 0 to 1 over the mask's picture
  std::uint32_t color;  ///< premultiplied; with alpha 0 it adds light
  float field_edge;     ///< the value of a distance field at which its ink ends
};

/// What triangles must have in common to be drawn in one call.
struct DrawState {
  enum class Shading : std::uint8_t { Opaque, Blended, Field, Outlined };

  Texture* texture = nullptr;  ///< none for plain colour
  Shading shading = Shading::Blended;
  Box clip;  ///< in pixels of the target

  Texture* mask = nullptr;
  bool mask_inverted = false;
  Box mask_uv;

  Box outlined_uv;
  Vec2 outline_reach;  ///< in uv
  Color outline_color;

  bool operator==(const DrawState&) const = default;
};

/// Gathers triangles into few draw calls. They may join an earlier call when they overlap nothing drawn since, so the
/// picture is that of drawing them in order.
///
/// A frame's views are painted one after another into one batcher, each into a part of its own that joins no batch of
/// another, and all of them are kept until the frame is drawn: so the storage serves as much as the whole frame
/// paints, rather than each view keeping room for the most that any view ever painted.
class Batcher {
 public:
  /// One call of `Add`, in the order of the calls.
  struct Piece {
    Box bounds;
    /// Equal only where the piece's pixels are equal, within its bounds, whatever was drawn before it: a digest of
    /// its triangles, their state, the versions of the textures that they read, the way the device reads them, where
    /// in its batch it starts and the triangle before it there, if the two may make a rectangle.
    std::uint64_t look;
    float pixels;  ///< how many it covers
    std::uint32_t first_index, index_count;
    int previous;  ///< in the same batch
    int batch;
  };

  struct Batch {
    DrawState state;
    bool shrunken = false;  ///< something in it is drawn at less than half its size
    Box bounds;
    std::uint32_t first_index = 0, index_count = 0;
    int last_piece = -1;
  };

  /// One view's part, which the device draws on its own: its pieces and batches are numbered, and its indices count,
  /// from its own first. Valid until the batcher next changes.
  class View {
   public:
    std::span<const Batch> Batches() const { return batches_; }
    std::span<const Piece> Pieces() const { return pieces_; }
    /// A piece's triangles, three indices to `Vertices` each.
    std::span<const std::uint32_t> IndicesOf(const Piece& piece) const {
      return pieces_indices_.subspan(piece.first_index, piece.index_count);
    }
    /// Calls `visit` with the rectangle round each triangle of `piece` in pixels of a target of `size`, within the
    /// piece's bounds, and the pixels that the triangle covers there. All of the piece's bounds, if a triangle
    /// reaches behind the camera.
    template <class Visit>
    void ForEachTriangle(const Piece& piece, Vec2 size, Visit visit) const;
    std::span<const GpuVertex> Vertices() const { return vertices_; }
    /// Batch by batch, once the view is finished.
    std::span<const std::uint32_t> Indices() const { return indices_; }

   private:
    friend class Batcher;

    std::span<const Batch> batches_;
    std::span<const Piece> pieces_;
    std::span<const GpuVertex> vertices_;
    std::span<const std::uint32_t> pieces_indices_, indices_;
  };

  /// Mixes `value` into a digest of a look: mixing a then b differs from b then a.
  static std::uint64_t MixedInto(std::uint64_t digest, std::uint64_t value) {
    digest = (digest ^ value) * 0x9E3779B97F4A7C15u;
    return digest ^ (digest >> 29);
  }

  /// To the view being painted. `bounds` are in pixels of the target; `indices` count from the first of `vertices`.
  void Add(const DrawState& state, const Box& bounds, bool shrunken, float pixels, std::span<const GpuVertex> vertices,
           std::span<const std::uint16_t> indices);
  /// Whether the view being painted has nothing in it yet.
  bool IsViewEmpty() const { return batches_.size() == painting_.batch; }
  /// Lays out the view being painted batch by batch, completes its pieces' looks, and answers its number for `ViewAt`.
  /// What is added after it goes to the next view.
  int Finish();
  /// Forgets what the view being painted holds; the views finished before it stay.
  void ClearView();
  /// Forgets every view. Keeps the memory.
  void Clear();
  /// Forgets every view and gives the memory back, so that what is painted next holds only as much as it needs.
  void Release() { *this = {}; }

  /// A view that `Finish` answered.
  View ViewAt(int number) const;

 private:
  /// Where a view's part begins in each of the batcher's lists.
  struct Start {
    std::size_t batch = 0, piece = 0, vertex = 0, index = 0;
  };

  View Between(const Start& start, const Start& end) const;
  Start Ends() const { return {batches_.size(), pieces_.size(), vertices_.size(), indices_.size()}; }
  Batch& BatchFor(const DrawState& state, const Box& bounds);
  /// Whether the last triangle of `before` and the first of `piece`, which follows it in its batch, may make one
  /// rectangle.
  static bool CouldPair(const View& view, const Piece& before, const Piece& piece);
  static std::uint64_t LastTriangleOf(const View& view, const Piece& piece);

  std::vector<Batch> batches_;
  std::vector<Piece> pieces_;
  std::vector<GpuVertex> vertices_;
  /// Piece by piece, and batch by batch; each view's from the first vertex of its own.
  std::vector<std::uint32_t> indices_, batched_indices_;
  std::vector<std::uint32_t> starts_;
  /// Where each finished view begins; `painting_`, where the one being painted does.
  std::vector<Start> views_;
  Start painting_;
};

template <class Visit>
void Batcher::View::ForEachTriangle(const Piece& piece, Vec2 size, Visit visit) const {
  const std::span<const std::uint32_t> indices = IndicesOf(piece);
  std::array<Vec2, 3> corners;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Vec4 position = vertices_[indices[i + k]].position;
      if (!(position.w > 0) || position.z < -position.w) return visit(piece.bounds, piece.pixels);
      corners[k] = (Vec2(position) / position.w + 1.f) * size / 2.f;
    }
    const Box around{glm::min(corners[0], glm::min(corners[1], corners[2])),
                     glm::max(corners[0], glm::max(corners[1], corners[2]))};
    const Box seen = around.Common(piece.bounds);
    if (!seen.HasArea()) continue;
    const Vec2 a = corners[1] - corners[0], b = corners[2] - corners[0];
    visit(seen, std::abs(a.x * b.y - a.y * b.x) / 2 * seen.Area() / around.Area());
  }
}

}  // namespace engine
