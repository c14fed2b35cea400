/*
 * Keeps a box and its object's local position in step while the parent's rectangle, the anchors,
 * the pivot or the size change. The setters for those store the new value and end in `Place`,
 * which finds the new origin, moves the object, works out `size_` and goes on to the children. The
 * anchored position is read against the stored origin, so callers fetch it before `Place` replaces
 * that origin. Until `OnLoaded` has run, `Place` does nothing.
 */
#include "engine/ui/rect.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The nine points in reading order, and then the ways to stretch.
ENGINE_ENUM(Preset, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,  //
            TopEdge, Across, BottomEdge, LeftEdge, Upright, RightEdge, Fill);

Box AnchorsOf(Preset preset) {
  const auto half_steps = [&](Preset first) { return (static_cast<int>(preset) - static_cast<int>(first)) / 2.f; };
  // Tested from the last group to the first, so the order of the enum matters. `BottomEdge` is two
  // after `TopEdge`: its half steps are 1 and its y is 1 - 1 = 0. `Right` is 5, so row 1 and
  // column 2 give the point (1, 0.5).
  if (preset >= Preset::Fill) return {{0, 0}, {1, 1}};
  if (preset >= Preset::LeftEdge) return {{half_steps(Preset::LeftEdge), 0}, {half_steps(Preset::LeftEdge), 1}};
  if (preset >= Preset::TopEdge) return {{0, 1 - half_steps(Preset::TopEdge)}, {1, 1 - half_steps(Preset::TopEdge)}};
  const int row = static_cast<int>(preset) / 3, column = static_cast<int>(preset) % 3;
  const Vec2 point{column / 2.f, 1 - row / 2.f};
  return {point, point};
}

/// A preset's name, `[x, y]` or `[left, bottom, right, top]`.
Box ReadShares(const Node& node, Reader& reader) {
  if (node.IsText()) return AnchorsOf(reader.Read<Preset>(node));
  if (node.Items().size() == 4) return reader.Read<Box>(node);
  const Vec2 point = reader.Read<Vec2>(node);
  return {point, point};
}

}  // namespace

template <>
struct Codec<ui::Rect::Anchoring> {
  static void Read(const Node& node, ui::Rect::Anchoring& anchoring, Reader& reader) {
    anchoring.anchors = ReadShares(node, reader);
  }
};

template <>
struct Codec<ui::Rect::Spot> {
  static void Read(const Node& node, ui::Rect::Spot& spot, Reader& reader) {
    const Box shares = ReadShares(node, reader);
    // A preset that stretches has two different corners, so it ends up here.
    if (shares.min != shares.max) node.Fail("a pivot is one point, like TopLeft or [0.5, 0]");
    spot.share = shares.min;
  }
};

namespace ui {

void Rect::Describe(Fields<Rect>& fields) {
  fields.Add("anchor", &Rect::anchoring_);
  fields.Add("pivot", &Rect::pivot_);
  fields.Add("size", &Rect::own_size_);
}

Ref<Rect> Rect::Create(std::string name, Ref<Object> parent) {
  return Object::Create(std::move(name), parent)->Add<Rect>();
}

void Rect::OnLoaded() {
  if (!own_size_) own_size_ = DefaultSize();
  loaded_ = true;
  Place(AnchoredPosition());
}

Vec2 Rect::DefaultSize() const {
  Vec2 size{100};
  for (const Ref<Element>& element : GetObject().GetAll<Element>()) size = element->NaturalSize().value_or(size);
  // The factor is 1 on an axis where the anchors meet and 0 where they differ: with `TopEdge`, 100
  // by 100 becomes 0 by 100.
  return size * Vec2(glm::equal(Anchors().min, Anchors().max));
}

void Rect::OnParentChanged(Keep keep) {
  // Measured from the new origin, the object's present place becomes its anchored position, and
  // `Place` leaves it there.
  if (keep == Keep::World) anchoring_.origin = Origin();
  Place(AnchoredPosition());
}

void Rect::SetAnchors(const Box& anchors) {
  anchoring_.anchors = anchors;
  Place(AnchoredPosition());
}

void Rect::SetPivot(Vec2 pivot) {
  pivot_.share = pivot;
  Place(AnchoredPosition());
}

Vec2 Rect::AnchoredPosition() const {
  const Vec2 local(GetObject().LocalPosition());
  // An unmoved object matches the sum exactly and gives back the very value that was set;
  // otherwise the position is derived from where the object is now.
  return local == anchoring_.origin + position_ ? position_ : local - anchoring_.origin;
}

void Rect::SetAnchoredPosition(Vec2 position) {
  position_ = position;
  GetObject().SetLocalXY(anchoring_.origin + position);
}

void Rect::SetOwnSize(Vec2 size) {
  own_size_ = size;
  Place(AnchoredPosition());
}

// May be negative: 200 wide between anchors 300 apart makes an own size of -100.
void Rect::SetSize(Vec2 size) { SetOwnSize(size - AnchorBox().Size()); }

void Rect::Fill() {
  anchoring_.anchors = {{0, 0}, {1, 1}};
  own_size_ = Vec2{};
  Place({});
}

Box Rect::AnchorBox() const {
  const Ref<Object> parent = GetObject().Parent();
  const Ref<Rect> outer = parent ? parent->Get<Rect>() : nullptr;
  if (!outer) return {};
  // The parent's local zero is its pivot, so shares count from its corner. A centred parent of 400
  // by 300 starts at (-200, -150).
  const Vec2 corner = outer->LocalBox().min;
  return {corner + Anchors().min * outer->size_, corner + Anchors().max * outer->size_};
}

Vec2 Rect::Origin() const {
  const Box box = AnchorBox();
  return box.min + Pivot() * box.Size();
}

void Rect::Place(Vec2 anchored_position) {
  if (!loaded_) return;
  // The origin comes first, as the position is added to it. The children come after `size_`, which
  // their anchor boxes read, and are placed even if it is unchanged, since a new pivot shifts them
  // too.
  anchoring_.origin = Origin();
  SetAnchoredPosition(anchored_position);
  const Vec2 size_before = std::exchange(size_, AnchorBox().Size() + OwnSize());

  const Object& object = GetObject();
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (const Ref<Rect> inner = object.Child(i)->Get<Rect>()) inner->Place(inner->AnchoredPosition());
  }
  if (size_ != size_before) on_resize();
}

Box Rect::WorldBox() const {
  const Box local = LocalBox();
  const Vec2 first(GetObject().ToWorld({local.min, 0}));
  Box box{first, first};
  // A rotated box can have its extremes at any corner, so all four count.
  for (const Vec2& corner : {Vec2{local.max.x, local.min.y}, local.max, Vec2{local.min.x, local.max.y}}) {
    const Vec2 point(GetObject().ToWorld({corner, 0}));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

Vec3 Rect::ScreenToWorld(Vec2 pixel) const {
  return Canvas::Of(GetObject())->ScreenToPlane(pixel, GetObject().Position().z);
}

Vec2 Rect::LocalToScreen(Vec2 point) const {
  return Canvas::Of(GetObject())->WorldToScreen(GetObject().ToWorld({point, 0}));
}

Ref<Rect> Rect::Of(Object& object) {
  const Ref<Rect> rect = object.GetOrAdd<Rect>();
  if (!rect->loaded_) rect->OnLoaded();  // it comes later in the file
  return rect;
}

}  // namespace ui
}  // namespace engine
