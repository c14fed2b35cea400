#include "game/kit/alignment.h"

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "game/kit/get_screen.h"

namespace {

/// The corners of the part of the screen that it measures from, in the world.
struct Edges {
  engine::Vec3 min, max;
};

Edges Measure(bool safe) {
  if (!safe)
    return {GetScreen::ScreenToWorldPoint(engine::Vec2(0)),
            GetScreen::ScreenToWorldPoint(engine::Vec2(engine::screen::Size()))};
  const engine::Box area = engine::Device::Current().SafeArea();
  return {GetScreen::ScreenToWorldPoint(area.min), GetScreen::ScreenToWorldPoint(area.max)};
}

}  // namespace

void Alignment::Describe(engine::Fields<Alignment>& fields) {
  fields.Add("vAlign", &Alignment::vAlign);
  fields.Add("hAlign", &Alignment::hAlign);
  fields.Add("xOffset", &Alignment::xOffset);
  fields.Add("yOffset", &Alignment::yOffset);
  fields.Add("isUpdate", &Alignment::isUpdate);
  fields.Add("safeArea", &Alignment::safeArea);
  fields.Add("likeCanvas", &Alignment::likeCanvas);
  fields.Operation("SetAlignment", &Alignment::SetAlignment);
}

float Alignment::CanvasShrink() {
  const engine::Vec2 size(engine::screen::Size());
  if (size.x < 1 || size.y < 1) return 1;
  const engine::Vec2 scales = size / engine::ui::Canvas::kReference;
  return std::min(scales.x, scales.y) / scales.y;
}

void Alignment::OnFrame() {
  if (isUpdate) SetAlignment();
}

void Alignment::SetAlignment() {
  if (likeCanvas && CanvasShrink() != shrunk) {
    const engine::Vec3 scale = GetObject().LocalScale();
    const float change = CanvasShrink() / shrunk;
    GetObject().SetLocalScale({scale.x * change, scale.y * change, scale.z});
    shrunk = CanvasShrink();
  }
  GetObject().SetXY({BaseX() + xOffset * shrunk, BaseY() + yOffset * shrunk});
}

float Alignment::BaseX() const {
  const Edges edges = Measure(safeArea);
  if (hAlign == hAlignment::left) return edges.min.x;
  if (hAlign == hAlignment::right) return edges.max.x;
  if (hAlign == hAlignment::center) return (edges.min.x + edges.max.x) / 2;
  return GetObject().Position().x;
}

float Alignment::BaseY() const {
  const Edges edges = Measure(safeArea);
  if (vAlign == vAlignment::bottom) return edges.min.y;
  if (vAlign == vAlignment::top) return edges.max.y;
  if (vAlign == vAlignment::center) return (edges.min.y + edges.max.y) / 2;
  return GetObject().Position().y;
}
