#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// Draws its object's `Rig` in a canvas, with the drawing's origin on the object and a pixel of it to a unit.
/// Its rectangle matters only to touches and layouts.
class RigGraphic final : public Graphic {
 private:
  void OnLoaded() override;
  void Draw(Painter& painter, Color tint) const override;

  Ref<Rig> rig_;
};

}  // namespace engine::ui
