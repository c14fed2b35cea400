#pragma once

#include "engine/ui/rect.h"

/// Keeps a control at an edge of a screen-wide canvas at one share of the screen's height on every screen, or on one
/// narrower than 4:3 of the height of the view that the camera fits across it.
///
/// A canvas shrinks all it holds on screens squarer than its reference, so that its width fits; the corners have room
/// all the same, and a finger is no smaller there. The control's scale and its distance from its anchor are both
/// enlarged by what the canvas took away, so that it keeps the size and place that it has on a wide screen. A sprite
/// pinned by `Alignment` has that size and place of itself. A tween of the control's own scale would undo it: pulse a
/// child instead.
class EdgeButton final : public engine::ui::Element {
 public:
  static void Describe(engine::Fields<EdgeButton>& fields);

 private:
  void OnEnable() override { Apply(); }
  void OnLateFrame() override { Apply(); }
  void Apply();

  float grown = 1;  // what its authored scale and place are multiplied by now
};
