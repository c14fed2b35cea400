/*
 * Places an object at a point worked out from the screen's edges in world units. Each placement
 * measures the edges anew, picks one base coordinate for each axis and adds the offsets. It
 * happens on enabling, in each frame while `isUpdate` is set, and through the operation
 * "SetAlignment".
 */
#include "game/kit/alignment.h"

#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "game/kit/get_screen.h"

namespace {

/// The corners, in the world, of the part of the screen that it measures from.
engine::Box Measure(bool safe) {
  // Either choice is a box in pixels, so the one conversion below serves both.
  const engine::Box pixels =
      safe ? engine::Device::Current().SafeArea() : engine::Box{engine::Vec2(0), engine::Vec2(engine::screen::Size())};
  return {engine::Vec2(GetScreen::ScreenToWorldPoint(pixels.min)),
          engine::Vec2(GetScreen::ScreenToWorldPoint(pixels.max))};
}

}  // namespace

void Alignment::Describe(engine::Fields<Alignment>& fields) {
  fields.Add("vAlign", &Alignment::vAlign);
  fields.Add("hAlign", &Alignment::hAlign);
  fields.Add("xOffset", &Alignment::xOffset);
  fields.Add("yOffset", &Alignment::yOffset);
  fields.Add("isUpdate", &Alignment::isUpdate);
  fields.Add("safeArea", &Alignment::safeArea);
  fields.Operation("SetAlignment", &Alignment::SetAlignment);
}

void Alignment::OnFrame() {
  if (isUpdate) SetAlignment();
}

void Alignment::SetAlignment() {
  const engine::Box edges = Measure(safeArea);
  GetObject().SetXY({BaseX(edges.min.x, edges.max.x) + xOffset, BaseY(edges.min.y, edges.max.y) + yOffset});
}

float Alignment::BaseX(float left, float right) const {
  if (hAlign == hAlignment::left) return left;
  if (hAlign == hAlignment::right) return right;
  // The middle is that of the measured edges and not the world's 0: edges at -4 and 6 give 1.
  if (hAlign == hAlignment::center) return (left + right) / 2;
  return GetObject().Position().x;
}

float Alignment::BaseY(float bottom, float top) const {
  if (vAlign == vAlignment::bottom) return bottom;
  if (vAlign == vAlignment::top) return top;
  if (vAlign == vAlignment::center) return (bottom + top) / 2;
  return GetObject().Position().y;
}
