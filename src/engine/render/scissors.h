#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Chooses the scissor boxes with which a batch is drawn, one call each, where only some rectangles of its target are
/// drawn again. Every pixel that the batch draws inside the rectangles lies in exactly one box, and none that it draws
/// outside them lies in any, so the picture is that of one call for each rectangle that it meets. But where all that
/// it draws near several rectangles lies inside them, one box takes them in together, with the room between them,
/// which it draws nothing into: the device sets up every triangle of a call again for each call, wherever the scissor
/// lies, so a batch of many small pieces spread over the screen costs one call instead of one for each rectangle.
class Scissors {
 public:
  /// `within`: the rectangles, in whole pixels, which do not overlap. `clip`: the batch's own, in pixels. `covered`: a
  /// box round each of its triangles, in pixels, outside which it draws nothing. Answers boxes in whole pixels within
  /// `clip`, which do not overlap; none where the batch draws nothing within the rectangles. Valid until the next call.
  std::span<const Box> For(std::span<const Box> within, const Box& clip, std::span<const Box> covered);

  /// The whole pixels that lie in both, as the device's scissor takes them; without area where nothing is drawn.
  static Box Scissor(const Box& clip, const Box& box);

 private:
  /// Whether all that the batch draws inside `box` lies inside the rectangles.
  bool DrawsOnlyWithin(const Box& box);

  std::span<const Box> within_;
  std::vector<Box> covered_, boxes_;
  int checks_ = 0;
};

}  // namespace engine
