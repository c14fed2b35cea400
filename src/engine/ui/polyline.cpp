/*
 * Draws a band by giving each point the same width and tint.
 */
#include "engine/ui/polyline.h"

namespace engine::ui {

void Polyline::Describe(Fields<Polyline>& fields) {
  fields.Inherit<Graphic>();
  fields.Add("points", &Polyline::points);
  fields.Add("width", &Polyline::width);
  fields.Add("picture", &Polyline::picture);
}

void Polyline::Draw(Painter& painter, Color tint) const {
  // Clearing keeps the memory, so later draws seldom need to allocate.
  band_.clear();
  for (const Vec2& point : points) band_.push_back({{point, 0}, width, tint});
  painter.DrawLine(picture, band_);
}

}  // namespace engine::ui
