#pragma once

#include <array>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/scissors.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"

namespace engine {

/// Call before the first drawing context is made, and before any thread starts, as it sets a variable of the
/// environment. Where drawing is done in software, lets it take as many threads as frames of `pixels` need to be
/// ready in time, rather than one for each core. A number already set is kept.
void ChooseDrawingThreads(Pixels pixels);

/// All that the engine holds in, and says to, the current OpenGL ES 3 context.
class Gpu final : public Tracked {
 public:
  Gpu();
  Gpu(const Gpu&) = delete;
  ~Gpu() override;

  /// Where a view's triangles lie on the target, as `Batcher::View::ForEachTriangle` gives them for a target of that
  /// size, piece by piece in the view's order, and where each piece's begin among them, with their end last. Only a
  /// view drawn within two rectangles or more needs one.
  struct Footprint {
    struct Triangle {
      Box bounds;    ///< the rectangle round it, within its piece's bounds
      float pixels;  ///< that it covers there, which the device does not need
    };

    /// The triangles of the view's piece numbered `piece`.
    std::span<const Triangle> Of(std::size_t piece) const {
      return triangles.subspan(starts[piece], starts[piece + 1] - starts[piece]);
    }

    std::span<const Triangle> triangles;
    std::span<const std::uint32_t> starts;
  };

  /// Null is the window.
  void SetTarget(Texture* target, Pixels size);
  /// Only `within` these rectangles of the target, in pixels, which must not overlap.
  void Clear(Color color, std::span<const Box> within);
  /// Only `within` these rectangles of the target, in pixels, which must not overlap; `footprint` is the view's, and
  /// may be left out where they are one. Answers the calls made.
  int Draw(const Batcher::View& view, std::span<const Box> within, const Footprint& footprint = {});
  /// Tells the textures that `Draw` will read for the first time, with the same arguments and target, in the order in
  /// which it will read them. Call `Draw` with the same arguments after it: a shared texture that is told and then not
  /// drawn keeps its pages decoding, holding their memory and the decoding line's places, until they are let go.
  void Expect(const Batcher::View& view, std::span<const Box> within, const Footprint& footprint = {});
  void WaitUntilDrawn();

  void Upload(Texture& texture, std::span<const std::uint32_t> texels);
  void UploadPart(Texture& texture, Pixels corner, Pixels size, std::span<const std::uint32_t> texels,
                  std::span<const std::vector<std::uint32_t>> smaller);
  Bitmap Download(const Texture& texture);
  /// What the window's buffer holds now, at `size` from its bottom left corner.
  Bitmap DownloadWindow(Pixels size);
  void Delete(Texture& texture);

 private:
  struct Program {
    unsigned name = 0;
    int mask_box, mask_inverted, outlined_box, outline_color, outline_reach;
  };

  const Program& ProgramWith(unsigned features);
  void Rehearse();
  void Bind(Texture& texture, unsigned unit, bool shrunken);
  // Both work on the bound texture.
  void MakeRoomForSmallerLevels(Texture& texture);
  /// Of the part of the largest level that starts `corner` texels from v = 0, whose corner lies on a whole texel
  /// of the smallest level; `levels` are as `SmallerLevels` makes them.
  void UploadSmallerLevels(const Texture& texture, Pixels corner, Pixels size,
                           std::span<const std::vector<std::uint32_t>> levels);
  std::vector<std::uint32_t> ReadTexels(const Texture& texture);
  void Apply(const Batcher::Batch& batch);
  /// The scissor boxes that `Draw` draws `batch` with, one call each, `within` the rectangles given; none where it
  /// draws nothing there. Valid until the next call.
  std::span<const Box> ScissorsOf(const Batcher::View& view, const Batcher::Batch& batch, std::span<const Box> within,
                                  const Footprint& footprint);
  /// Throws unless `footprint` has a place for each piece of `view`, where `within` needs it.
  static void CheckFootprint(const Batcher::View& view, std::span<const Box> within, const Footprint& footprint);
  /// Where `Draw` draws `batch` within `box`, in whole pixels; without area where it draws nothing.
  static Box ScissorWithin(const Batcher::View& view, const Batcher::Batch& batch, const Box& box);
  static void SetScissor(const Box& box);

  Scissors scissors_;
  std::vector<Box> reached_, covered_;
  std::array<Program, kShaderVariants> programs_{};
  std::vector<unsigned> textures_;
  unsigned vertex_array_ = 0, vertex_buffer_ = 0, index_buffer_ = 0;
  unsigned draw_framebuffer_ = 0, read_framebuffer_ = 0;
  unsigned plain_sampler_ = 0, shrunken_sampler_ = 0;
};

}  // namespace engine
