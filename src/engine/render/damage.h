#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Finds the parts of a picture that persists from frame to frame that must be drawn again. The screen is cut into
/// tiles; all that a frame draws is told to it in the order of drawing, each piece with a digest of how it looks, and
/// a tile is damaged where the digests over it, in their order, differ from the last frame's. So nothing that draws
/// needs to say what it changed: a piece that moved, changed in any way, came, went or changed places with another
/// damages the tiles under it in both frames.
///
/// The tiles are those of the software rasteriser, 64 pixels a side with rows counted from the top of the window: it
/// may shade a pixel a little differently according to what else is drawn in its tile, so a tile is drawn again
/// whole or not at all.
class Damage {
 public:
  static constexpr int kTile = 64;
  /// A frame's damage is drawn as at most this many rectangles, which never overlap.
  static constexpr std::size_t kMostBoxes = 16;

  /// Begins a frame of the screen at `size`. Another size damages all of it.
  void Begin(Pixels size);
  /// Something is drawn within `bounds`, in pixels, which looks as `look` says.
  void Add(const Box& bounds, std::uint64_t look);
  /// Something is drawn all over, such as a clear.
  void AddEverywhere(std::uint64_t look);
  /// Rectangles in pixels, on whole tiles and within the screen, that cover every damaged tile; none when nothing
  /// changed. Valid until the next `End`.
  std::span<const Box> End();
  /// What the last frames drew is lost: the next one is damaged all over.
  void Forget() { previous_.clear(); }

 private:
  /// In tiles, from `min` to before `max`.
  struct Span {
    glm::ivec2 min, max;

    int Area() const { return (max.x - min.x) * (max.y - min.y); }
    bool Overlaps(const Span& other) const {
      return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Span Around(const Span& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  };

  std::size_t TileIndex(int x, int y) const { return static_cast<std::size_t>(y * tiles_.x + x); }
  /// Of `spans_`.
  void Join(std::size_t most);
  void JoinInBands(std::size_t most);

  Pixels size_{0, 0};
  Pixels tiles_{0, 0};
  std::vector<std::uint64_t> current_, previous_;
  std::vector<Box> boxes_;
  /// Only `End`'s, kept for their storage.
  std::vector<Span> spans_, bands_;
  std::vector<std::size_t> open_, still_open_;
};

}  // namespace engine
