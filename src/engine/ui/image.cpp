/*
 * Draws a picture whole, as a strip or as a sweep, depending on the fill and its amount. All three
 * ways start from PictureBox, which is measured from the pivot. A partial fill cuts the box and
 * the picture by the same shares, so the picture is uncovered rather than squeezed.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/painter.h"

namespace engine::ui {
namespace {

Vertex VertexAt(const Box& box, Vec2 share, Color color) { return {{box.min + share * box.Size(), 0}, share, color}; }

/// Where a ray from the middle of the unit square leaves it.
Vec2 RimAt(float degrees) {
  const Vec2 direction = DirectionOf(degrees);
  // Dividing by the larger part stretches the direction to the edge: 0 degrees gives (1, 0.5), and
  // 45 degrees the corner (1, 1).
  return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Inherit<Graphic>();
  fields.Add("picture", &Image::picture);
  fields.Add("keep_aspect", &Image::keep_aspect);
  fields.Add("border_scale", &Image::border_scale);
  fields.Add("fill", &Image::fill);
  fields.Add("fill_start", &Image::fill_start);
  fields.Add("amount", &Image::amount_);
  fields.Operation("SetFillAmount", &Image::SetFillAmount);
}

std::optional<Vec2> Image::NaturalSize() const { return picture ? std::optional(picture.PixelSize()) : std::nullopt; }

Box Image::PictureBox() const {
  const Box box = GetRect().LocalBox();
  if (!keep_aspect || !picture) return box;
  const Vec2 scales = box.Size() / picture.Size();
  // The tighter side decides: a 50 by 50 picture in a 200 by 100 box has scales 4 and 2, and
  // becomes 100 by 100.
  const Vec2 size = picture.Size() * std::min(scales.x, scales.y);
  return {-GetRect().Pivot() * size, (1.f - GetRect().Pivot()) * size};
}

void Image::Draw(Painter& painter, Color tint) const {
  if (fill == Fill::None || amount_ >= 1) return DrawWhole(painter, tint);
  if (amount_ <= 0) return;
  // Relies on the two sweeps being last in Fill.
  fill >= Fill::Clockwise ? DrawSweep(painter, tint) : DrawStrip(painter, tint);
}

bool Image::IsSliced() const { return picture.Borders().left_bottom + picture.Borders().right_top != Vec2{}; }

void Image::DrawWhole(Painter& painter, Color tint) const {
  if (!IsSliced()) return painter.DrawPicture(picture, PictureBox(), tint);
  painter.DrawSliced(picture, PictureBox(), tint, border_scale * picture.PixelsPerUnit());
}

void Image::DrawStrip(Painter& painter, Color tint) const {
  Box part{{0, 0}, {1, 1}};
  const int axis = fill == Fill::Rightward || fill == Fill::Leftward ? 0 : 1;
  if (fill == Fill::Rightward || fill == Fill::Upward) {
    // An amount of 0.25 keeps 0 to 0.25 rightward, but 0.75 to 1 leftward.
    part.max[axis] = amount_;
  } else {
    part.min[axis] = 1 - amount_;
  }

  const Box box = PictureBox();
  if (IsSliced()) {
    // A single quad would stretch the borders, so the whole sliced picture is drawn under a clip.
    painter.PushClip({box.min + part.min * box.Size(), box.min + part.max * box.Size()});
    DrawWhole(painter, tint);
    return painter.PopClip();
  }
  painter.DrawQuad(picture, std::array{VertexAt(box, part.min, tint), VertexAt(box, {part.max.x, part.min.y}, tint),
                                       VertexAt(box, part.max, tint), VertexAt(box, {part.min.x, part.max.y}, tint)});
}

// A fan from the middle, through the rim at both ends of the sweep and the corners between them.
void Image::DrawSweep(Painter& painter, Color tint) const {
  static constexpr std::array<std::uint16_t, 15> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
  const float sweep = amount_ * 360;
  // The fan is always built anticlockwise, so a clockwise sweep begins at its far end: a start of
  // 90 and an amount of 0.25 run from 0 to 90.
  const float from = Wrap(fill == Fill::Clockwise ? fill_start - sweep : fill_start, 360);
  const Box box = PictureBox();

  std::array<Vertex, 7> fan{VertexAt(box, Vec2{0.5f}, tint), VertexAt(box, RimAt(from), tint)};
  // The first corner at or after the start; from 0 that is 45.
  float corner = 45 + 90 * std::ceil((from - 45) / 90);
  for (std::size_t i = 2; i < fan.size(); ++i, corner += 90) {
    // Corners past the end collapse onto it: a sweep from 0 to 90 has rim points 0, 45, 90, 90,
    // 90, 90, and the spare triangles have no area. The fifth point here is always the end, as it
    // lies at least a full turn past the start.
    fan[i] = VertexAt(box, RimAt(std::min(corner, from + sweep)), tint);
  }
  painter.DrawTriangles(picture, fan, kFan);
}

}  // namespace engine::ui
