/*
 * Places an object by one rule and one offset per axis, measured against a box in world units.
 * `RulerFor` turns a rule into an origin and a unit, and `PlaceIn` and `OffsetIn` read the same
 * rulers in opposite directions. The two components differ in the box: `Alignment` takes the
 * camera's whole view, `SafeAreaAlignment` by default the safe part of it. Each places its object
 * on waking or at its first frame, and after that only when `SetAlignment` is called again.
 */
#include "framework/ui/alignment.h"

#include "framework/ui/get_screen.h"
#include "framework/ui/safe_area_container.h"

namespace Qor {
namespace {

using namespace engine;
using Horizontal = Alignment::hAlignment;
using Vertical = Alignment::vAlignment;

/// One axis of a rule: the place is `origin + offset * unit`.
struct Ruler {
  float PlaceAt(float offset) const { return origin + offset * unit; }
  // Undoes `PlaceAt`, except where `unit` is 0 and every offset gives the same place: with no
  // rule, or with a relative rule on an area of no extent. The answer is then 0 instead of a
  // division by zero.
  float OffsetOf(float place) const { return unit == 0 ? 0 : (place - origin) / unit; }

  float origin;
  float unit = 1;
};

/// `first` and `last` are the edges that the rules numbered 1 and 3 name; `current` is kept where there is no rule.
template <class Rule>
Ruler RulerFor(Rule rule, float first, float last, float current) {
  const float middle = (first + last) / 2;
  // The order must match the enumerators. For a view from y = -5 to 5, `first` is 5 and `last` is
  // -5, so an offset of 0.5 gives 5.5 for rule 1, 0.5 for rule 2, -4.5 for rule 3 and 2.5 for rule
  // 4. The absolute value keeps a positive relative offset pointing up although `last` lies below.
  const Ruler rulers[] = {{current, 0}, {first}, {middle}, {last}, {middle, std::abs(last - middle)}};
  // A negative rule wraps to a huge index, so it counts as no rule, like one past the end.
  const auto index = static_cast<std::size_t>(rule);
  return rulers[index < std::size(rulers) ? index : 0];
}

// `max.y` is passed first because vertical rule 1 is the top. The rules are `auto` because each
// component has its own enums.
Vec3 PlaceIn(const Box& area, Vec3 current, auto horizontal, auto vertical, Vec2 offset) {
  return {RulerFor(horizontal, area.min.x, area.max.x, current.x).PlaceAt(offset.x),
          RulerFor(vertical, area.max.y, area.min.y, current.y).PlaceAt(offset.y), current.z};
}

Vec2 OffsetIn(const Box& area, Vec3 position, auto horizontal, auto vertical) {
  return {RulerFor(horizontal, area.min.x, area.max.x, position.x).OffsetOf(position.x),
          RulerFor(vertical, area.max.y, area.min.y, position.y).OffsetOf(position.y)};
}

Box WholeView(const Camera& camera) { return {Vec2(GetScreen::MinWorld(camera)), Vec2(GetScreen::MaxWorld(camera))}; }

Box SafeView(const Camera& camera) {
  const Box pixels = SafeAreaContainer::SafeArea();
  return {Vec2(camera.ScreenToWorld(pixels.min)), Vec2(camera.ScreenToWorld(pixels.max))};
}

template <class T>
void DescribeRules(Fields<T>& fields) {
  fields.Add("awakeApply", &T::awakeApply);
  fields.Add("vAlign", &T::vAlign);
  fields.Add("hAlign", &T::hAlign);
  fields.Add("xOffset", &T::xOffset);
  fields.Add("yOffset", &T::yOffset);
  fields.Operation("SetAlignment", &T::SetAlignment);
}

}  // namespace

void Alignment::Describe(Fields<Alignment>& fields) {
  DescribeRules(fields);
  fields.Add("relative", &Alignment::relative);
}

Vec3 Alignment::CalculatePosition(Vec3 current, const Camera& camera, hAlignment horizontal, vAlignment vertical,
                                  float xOffset, float yOffset) {
  return PlaceIn(WholeView(camera), current, horizontal, vertical, {xOffset, yOffset});
}

Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, const Camera& camera, hAlignment horizontal,
                                           vAlignment vertical) {
  return OffsetIn(WholeView(camera), position, horizontal, vertical);
}

// `relative` overrides the stored rules without changing them, and the offsets are then shares: an
// `xOffset` of 0.5 is halfway from the middle to the right edge.
void Alignment::SetAlignment() {
  GetObject().SetPosition(CalculatePosition(GetObject().Position(), *GetScreen::FindCamera(),
                                            relative ? Horizontal::centerRelative : hAlign,
                                            relative ? Vertical::centerRelative : vAlign, xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
  const Vec2 offset = CalculateOffsetForPosition(GetObject().Position(), *GetScreen::FindCamera(), hAlign, vAlign);
  xOffset = offset.x;
  yOffset = offset.y;
  hAlign = Horizontal::centerRelative;
  vAlign = Vertical::centerRelative;
}

void Alignment::OnWake() {
  if (awakeApply) SetAlignment();
}

// Tests the opposite of `OnWake`, so just one of the two places the object as long as the flag
// stays the same between them.
void Alignment::OnFirstFrame() {
  if (!awakeApply) SetAlignment();
}

void SafeAreaAlignment::Describe(Fields<SafeAreaAlignment>& fields) {
  DescribeRules(fields);
  fields.Add("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea);
}

Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, const Camera& camera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea) {
  const Box area = relativeSafeArea ? SafeView(camera) : WholeView(camera);
  return PlaceIn(area, current, horizontal, vertical, {xOffset, yOffset});
}

// Matches `CalculatePosition` when that is called with `relativeSafeArea` false, as both then
// measure against the same box.
Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, const Camera& camera, hAlignment horizontal,
                                                   vAlignment vertical) {
  return OffsetIn(WholeView(camera), position, horizontal, vertical);
}

void SafeAreaAlignment::SetAlignment() {
  GetObject().SetPosition(CalculatePosition(GetObject().Position(), *GetScreen::FindCamera(), hAlign, vAlign, xOffset,
                                            yOffset, relativeSafeArea));
}

void SafeAreaAlignment::OnWake() {
  if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::OnFirstFrame() {
  if (!awakeApply) SetAlignment();
}

}  // namespace Qor
