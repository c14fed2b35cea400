#pragma once

#include "engine/render/renderer.h"
#include "engine/rig/rig.h"

namespace engine {

/// Draws its object's `Rig` in the world, with the drawing's origin on the object.
class RigRenderer final : public Renderer {
 public:
  void Draw(Painter& painter) const override { rig_->Draw(painter); }
  Box Bounds() const override { return ToWorld(rig_->LocalBounds()); }

 private:
  void OnLoaded() override { rig_ = RigBeside(*this); }

  Ref<Rig> rig_;
};

}  // namespace engine
