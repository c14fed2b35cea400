/*
 * Finds the object's rig on loading, and draws it scaled by its pixels per unit, turning world
 * units into pixels.
 */
#include "engine/rig/rig_graphic.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/painter.h"

namespace engine::ui {

void RigGraphic::OnLoaded() {
  Graphic::OnLoaded();
  rig_ = RigBeside(*this);
}

void RigGraphic::Draw(Painter& painter, Color tint) const {
  painter.SetTransform(glm::scale(painter.Transform(), Vec3(Vec2(rig_->File().sample.PixelsPerUnit()), 1)));
  rig_->Draw(painter, tint);
}

}  // namespace engine::ui
