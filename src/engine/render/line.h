#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// A band through points, made of its material's picture or of plain colour. Widths are in world units.
class Line final : public Renderer {
 public:
  static void Describe(Fields<Line>& fields);

  void Draw(Painter& painter) const override;
  Box Bounds() const override;

  void SetWidth(float width) { start_width = end_width = width; }

  std::vector<Vec3> points;
  /// The points are in the object's own space rather than the world's.
  bool local = false;
  float start_width = 0.1f, end_width = 0.1f;
  Color start_color, end_color;

 private:
  Vec3 WorldPoint(std::size_t index) const { return local ? GetObject().ToWorld(points[index]) : points[index]; }

  mutable std::vector<LinePoint> band_;
};

}  // namespace engine
