/*
 * Turns a list of points into a band in world space, its width and colour running from the start
 * values to the end values, and measures the box around it.
 */
#include "engine/render/line.h"

namespace engine {

void Line::Describe(Fields<Line>& fields) {
  fields.Inherit<Renderer>();
  fields.Add("points", &Line::points);
  fields.Add("local", &Line::local);
  fields.Add("start_width", &Line::start_width);
  fields.Add("end_width", &Line::end_width);
  fields.Add("start_color", &Line::start_color);
  fields.Add("end_color", &Line::end_color);
}

void Line::Draw(Painter& painter) const {
  band_.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The share goes by index, not distance: the second of five points gets 0.25 however far apart
    // they lie.
    const float along = InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(i));
    band_.push_back({WorldPoint(i), Mix(start_width, end_width, along), Mix(start_color, end_color, along)});
  }
  // The points are in world space already, so the object's matrix must not move them again.
  painter.SetTransform(Matrix(1));
  painter.DrawLine(material.picture, band_);
}

Box Line::Bounds() const {
  if (points.empty()) return Renderer::Bounds();
  Vec3 low = WorldPoint(0), high = low;
  for (std::size_t i = 1; i < points.size(); ++i) {
    low = glm::min(low, WorldPoint(i));
    high = glm::max(high, WorldPoint(i));
  }
  const float reach = std::max(start_width, end_width) / 2;
  return {Vec2(low) - reach, Vec2(high) + reach};
}

}  // namespace engine
