#pragma once

#include <vector>

#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// A band through points in the object's space. Changes show in the next frame drawn.
class Polyline final : public Graphic {
 public:
  Polyline() { touchable = false; }

  static void Describe(Fields<Polyline>& fields);

  std::vector<Vec2> points;
  float width = 8;
  /// Stretched along it; without one it is plain colour.
  Picture picture;

 private:
  void Draw(Painter& painter, Color tint) const override;

  mutable std::vector<LinePoint> band_;
};

}  // namespace engine::ui
