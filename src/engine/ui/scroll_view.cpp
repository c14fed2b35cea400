/*
 * Slides the content by its anchored position, within the limits that `Travel` works out. Drags
 * set the position from the finger; without one, `Coast` springs it back or lets it glide.
 * `OnLateFrame` then measures how far the content moved, which gives the speed to glide on with,
 * and updates the bar and the listeners. The bar works the other way as well: a touch on it sets
 * the view's scroll, and the handle follows when the view next calls `Show`.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/core/clock.h"

namespace engine::ui {
namespace {

constexpr float kStill = 1;            // units a second
constexpr float kSlack = 0.01f;        // units
constexpr float kSpeedSmoothing = 10;  // the finger's speed is averaged over about a tenth of a second

/// How far the content follows a finger that is `excess` beyond an end: ever less, and never the view's whole length.
float Overstretch(float excess, float view_length) {
  constexpr float kGive = 0.55f;
  // In a view of 100, an excess of 100 shows as 5500 / 155, about 35. The test for 0 also avoids 0
  // / 0 in a view without length.
  return excess == 0 ? 0 : excess * kGive * view_length / (std::abs(excess) * kGive + view_length);
}

/// One step of a critically damped spring that pulls `offset` to 0.
void Spring(float& offset, float& velocity, float settle_seconds, float seconds) {
  // Solved exactly rather than in small steps, so a long frame does not overshoot by its length.
  // From rest, 10 units with 0.1 to settle are about 4 after 0.1 seconds. `settle_seconds` must be
  // above 0.
  const float rate = 2 / settle_seconds;
  const float decay = std::exp(-rate * seconds);
  const float push = (velocity + rate * offset) * seconds;
  offset = (offset + push) * decay;
  velocity = (velocity - rate * push) * decay;
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Inherit<Element>();
  fields.Required("content", &ScrollView::content);
  fields.Add("horizontal", &ScrollView::horizontal);
  fields.Add("vertical", &ScrollView::vertical);
  fields.Add("elasticity", &ScrollView::elasticity);
  fields.Add("glide", &ScrollView::glide);
  fields.Add("bar", &ScrollView::bar);
  fields.Add("on_scroll", &ScrollView::on_scroll);
}

Box ScrollView::ContentBox() const {
  const Object& object = content->GetObject();
  const Vec2 position(object.LocalPosition()), scale(object.LocalScale());
  const Box box = content->LocalBox();
  // A negative scale swaps the corners; this puts them back in order.
  return {position + glm::min(box.min * scale, box.max * scale), position + glm::max(box.min * scale, box.max * scale)};
}

// The anchored positions between which the content covers the view. Smaller content has one, picked by its pivot.
Box ScrollView::Travel() const {
  const Box view = GetRect().LocalBox(), box = ContentBox();
  const Vec2 spare = glm::max(view.Size() - box.Size(), Vec2{});
  // Here the lower left corners meet, which is scroll 0. Content of 300 in a view of 100 can go
  // 200 below that. Content of 60 leaves 40 to spare, and a pivot of 0.5 lifts it by 20, to the
  // middle.
  const Vec2 highest = content->AnchoredPosition() + view.min - box.min + spare * content->Pivot();
  return {highest - glm::max(box.Size() - view.Size(), Vec2{}), highest};
}

Vec2 ScrollView::Scroll() const {
  const Box travel = Travel();
  Vec2 share = travel.max - content->AnchoredPosition();
  for (const int axis : {0, 1}) share[axis] = travel.Size()[axis] > kSlack ? share[axis] / travel.Size()[axis] : 0;
  return share;
}

void ScrollView::SetScroll(int axis, float share) {
  const Box travel = Travel();
  Vec2 position = content->AnchoredPosition();
  position[axis] = Mix(travel.max[axis], travel.min[axis], share);
  content->SetAnchoredPosition(position);
  velocity_[axis] = 0;
}

void ScrollView::OnDisable() {
  dragged_ = false;
  velocity_ = {};
}

void ScrollView::OnDragStart(const Pointer& pointer) {
  if (!content) return;
  dragged_ = true;
  // The finger has already moved by `delta` when the drag starts. The grip is taken from before
  // that, so no movement is lost.
  grip_ = content->AnchoredPosition() - GetRect().ScreenToLocal(pointer.position - pointer.delta);
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!dragged_) return;
  // Worked out from the grip and not from the last position, so the overstretch does not build up
  // from one event to the next.
  const Vec2 wanted = grip_ + GetRect().ScreenToLocal(pointer.position);
  const Box travel = Travel();
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Slides(axis)) continue;
    position[axis] = Clamp(wanted[axis], travel.min[axis], travel.max[axis]);
    if (elasticity > 0) position[axis] += Overstretch(wanted[axis] - position[axis], GetRect().Size()[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnDragEnd(const Pointer&) { dragged_ = false; }

void ScrollView::OnLateFrame() {
  const float seconds = clock::RealDelta();
  if (!content || seconds <= 0) return;
  // Coasting comes before the measuring, so that its movement reaches `on_scroll` too.
  if (!dragged_) Coast(seconds);

  const Vec2 position = content->AnchoredPosition();
  const Vec2 step = position - last_position_.value_or(position);
  last_position_ = position;
  // Runs on while the finger rests, so the speed fades before release. At 0.02 seconds a frame,
  // the new speed weighs 0.2.
  if (dragged_) velocity_ = Lerp(velocity_, step / seconds, seconds * kSpeedSmoothing);
  if (bar) ShowBar();
  if (step != Vec2{}) on_scroll(Scroll());
}

void ScrollView::Coast(float seconds) {
  const Box travel = Travel();
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Slides(axis)) continue;
    const auto within = [&] { return Clamp(position[axis], travel.min[axis], travel.max[axis]); };
    float excess = position[axis] - within();
    // Beyond an end the spring takes over from the glide, starting with the speed that the glide
    // had.
    if (elasticity > 0 && std::abs(excess) > kSlack) {
      Spring(excess, velocity_[axis], elasticity, seconds);
      position[axis] = within() + excess;
      continue;
    }
    // The power makes the loss independent of the frame rate: two half seconds leave as much as
    // one whole.
    velocity_[axis] *= std::pow(glide, seconds);
    if (std::abs(velocity_[axis]) < kStill) velocity_[axis] = 0;
    position[axis] += velocity_[axis] * seconds;
    if (elasticity <= 0 && std::abs(position[axis] - within()) > kSlack) {
      position[axis] = within();
      velocity_[axis] = 0;
    }
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::ShowBar() {
  const float seen = GetRect().Size()[bar->Axis()], whole = ContentBox().Size()[bar->Axis()];
  const bool needed = whole > seen + kSlack;
  bar->GetObject().SetActive(needed);
  if (needed) bar->Show(*this, seen / whole);
}

void ScrollBar::Describe(Fields<ScrollBar>& fields) {
  fields.Inherit<Element>();
  fields.Required("handle", &ScrollBar::handle);
  fields.Add("vertical", &ScrollBar::vertical);
}

void ScrollBar::Show(ScrollView& view, float seen_share) {
  view_ = &view;
  if (!handle) return;
  Box anchors{{0, 0}, {1, 1}};
  // With a quarter seen and a scroll of 0.5, the handle runs from 0.375 to 0.625. The clamp keeps
  // it on the bar while the content is overstretched.
  anchors.min[Axis()] = Clamp01(view.Scroll()[Axis()]) * (1 - seen_share);
  anchors.max[Axis()] = anchors.min[Axis()] + seen_share;
  handle->SetAnchors(anchors);
}

float ScrollBar::ShareAt(Vec2 pixel) const {
  const Box box = GetRect().LocalBox();
  return InverseLerp(box.min[Axis()], box.max[Axis()], GetRect().ScreenToLocal(pixel)[Axis()]);
}

// A finger beside the handle takes it by the middle.
void ScrollBar::OnPointerDown(const Pointer& pointer) {
  if (!handle) return;
  const float length = handle->Anchors().Size()[Axis()];
  grip_ = ShareAt(pointer.position) - handle->Anchors().min[Axis()];
  if (grip_ < 0 || grip_ > length) grip_ = length / 2;
  // Scrolls at once, so a press beside the handle already brings it to the finger.
  OnDrag(pointer);
}

void ScrollBar::OnDrag(const Pointer& pointer) {
  if (!view_ || !handle) return;
  const float way = 1 - handle->Anchors().Size()[Axis()];
  // The reverse of `Show`: a handle of 0.25 that is to start at 0.375 has 0.75 to go, which makes
  // a scroll of 0.5.
  const float share = InverseLerp(0, way, ShareAt(pointer.position) - grip_);
  vertical ? view_->SetScrollY(share) : view_->SetScrollX(share);
}

}  // namespace engine::ui
