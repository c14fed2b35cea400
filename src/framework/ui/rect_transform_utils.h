/*
 * Moves a rectangle's pivot to its middle and shifts its anchored position to make up for it.
 */
#pragma once

#include "engine/ui/rect.h"

namespace Qor {

class RectTransformUtils {
 public:
  /// Without moving it on the screen.
  static void CenterPivot(engine::ui::Rect& rt) {
    const engine::Vec2 middle{0.5f};
    // Pivot (0, 0), size 100 by 40 and scale 2 give a shift of (100, 40).
    const engine::Vec2 shift = MultiplyV2(middle - rt.Pivot(), rt.OwnSize(), engine::Vec2(rt.GetObject().LocalScale()));
    rt.SetPivot(middle);
    rt.SetAnchoredPosition(rt.AnchoredPosition() + shift);
  }

  static engine::Vec2 MultiplyV2(std::same_as<engine::Vec2> auto... items) { return (engine::Vec2{1} * ... * items); }
};

}  // namespace Qor
