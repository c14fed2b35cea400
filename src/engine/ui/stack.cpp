/*
 * Places child rectangles one after another along one axis, and aligns or stretches them across
 * it. `Survey` records all that the result depends on; in the layout phase a new survey is
 * compared with the one taken after the last arrangement, and only a difference leads to
 * `Arrange`.
 */
#include "engine/ui/stack.h"

#include "engine/core/phase.h"

namespace engine::ui {
namespace {

/// How much of the spare room lies to the left and above.
Vec2 LeadingShare(TextAlign align) {
  // Counts on the nine alignments being in reading order: index 5 is column 2 of row 1, which
  // gives (1, 0.5).
  const int index = static_cast<int>(align);
  return Vec2(index % 3, index / 3) / 2.f;
}

}  // namespace

void Stack::Describe(Fields<Stack>& fields) {
  fields.Inherit<Element>();
  fields.Add("spacing", &Stack::spacing);
  fields.Add("padding", &Stack::padding);
  fields.Add("stretch", &Stack::stretch);
  fields.Add("fit", &Stack::fit);
  fields.Add("align", &Stack::align);
}

void Stack::OnEnable() {
  Listen(OnPhase(Phase::Layout), {this, &Stack::ArrangeIfChanged});
  Arrange();
}

void Stack::Survey(Layout& layout) const {
  layout.room = GetRect().Size();
  layout.settings = {spacing, padding, stretch, fit, align};
  layout.children.clear();
  const Object& object = GetObject();
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Ref<Object> child = object.Child(i);
    const Ref<Rect> rect = child->IsSwitchedOn() ? child->Get<Rect>() : nullptr;
    if (rect) layout.children.emplace_back(rect, rect->Size());
  }
}

void Stack::ArrangeIfChanged() {
  Survey(present_);
  if (present_ != arranged_) Arrange();
}

void Stack::Arrange() {
  Survey(present_);
  const auto count = static_cast<float>(present_.children.size());
  const float gaps = spacing * std::max(count - 1, 0.f);
  const Vec2 margins{padding.x + padding.z, padding.y + padding.w};
  float length = gaps;
  for (const auto& [rect, size] : present_.children) length += size[axis_];

  // Done before the room is read below, which then fits the children.
  if (fit) {
    Vec2 size = GetRect().Size();
    size[axis_] = length + margins[axis_];
    GetRect().SetSize(size);
  }

  // Places are counted from the top left corner, y down.
  const Vec2 room = glm::max(GetRect().Size() - margins, Vec2{});
  const bool shares_length = stretch && !fit;
  // In a room of 200, three children of 50 with gaps of 10 take 170. Centred, they start at 15, 75
  // and 135.
  float along = shares_length ? 0 : (room[axis_] - length) * LeadingShare(align)[axis_];
  for (auto [rect, size] : present_.children) {
    if (stretch) size[1 - axis_] = room[1 - axis_];
    if (shares_length) size[axis_] = std::max(room[axis_] - gaps, 0.f) / count;
    Vec2 corner = (room - size) * LeadingShare(align);
    corner[axis_] = along;
    Put(*rect, corner + Vec2{padding.x, padding.w}, size);
    along += size[axis_] + spacing;
  }
  // Taken afresh, so the sizes just set do not count as a change in the next frame.
  Survey(arranged_);
}

void Stack::Put(Rect& child, Vec2 corner, Vec2 size) {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetOwnSize(size);
  // Turns y up and goes from the corner to the pivot: corner (10, 20), size 100 by 40 and a
  // centred pivot give (60, -40).
  child.SetAnchoredPosition(Vec2{corner.x, -corner.y - size.y} + child.Pivot() * size);
}

}  // namespace engine::ui
