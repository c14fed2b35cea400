/*
 * Makes a scroll view come to rest on whole pages, spread evenly over the scroll range from 0 to
 * 1. `MoveToPage` sets a target that `OnFrame` eases towards, while `SetPage` jumps there; both go
 * through `AimAt` and then report the page. `OnWake` has to build the points first, as without
 * them neither does anything.
 */
#include "game/carservice/workshop/panels/snap_scroll_rect.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/ui/text.h"

namespace {

constexpr float kFlingSpeed = 200;

}  // namespace

void SnapScrollRect::Describe(engine::Fields<SnapScrollRect>& fields) {
  fields.Add("speed", &SnapScrollRect::speed);
  fields.Add("indicators", &SnapScrollRect::indicators);
  fields.Add("tabName", &SnapScrollRect::tabName);
  fields.Add("tabNamePrefix", &SnapScrollRect::tabNamePrefix);
  fields.Operation("NextPage", &SnapScrollRect::NextPage);
  fields.Operation("PreviousPage", &SnapScrollRect::PreviousPage);
  fields.Operation("ChangePage", &SnapScrollRect::ChangePage);
  fields.Operation("SetPage", &SnapScrollRect::SetPage);
}

void SnapScrollRect::OnWake() {
  scroll = Get<engine::ui::ScrollView>();
  isCanScroll = true;
  // Each child of the content is a page, counted once here.
  screens = scroll->content->GetObject().ChildCount();
  InitPoints();
}

void SnapScrollRect::InitPoints() {
  // Five pages lie at 0, 0.25, 0.5, 0.75 and 1. A single page lies at 0, which avoids dividing by
  // zero.
  const float stepSize = screens > 1 ? 1 / static_cast<float>(screens - 1) : 0;
  points.clear();
  for (int page = 0; page < screens; ++page) points.push_back(stepSize * static_cast<float>(page));
}

// On a tie the earlier page wins: 0.125 between 0 and 0.25 gives page 0. No points give 0 as well.
int SnapScrollRect::FindNearest(float value, std::span<const float> points) {
  const auto nearest = std::ranges::min_element(points, {}, [&](float point) { return std::abs(point - value); });
  return static_cast<int>(nearest - points.begin());
}

void SnapScrollRect::OnEndDrag() {
  const float velocity = scroll->Velocity().x;
  // A quick fling turns one page however short the drag was. Content moving right uncovers the
  // page before, hence -1.
  if (std::abs(velocity) > kFlingSpeed) return ChangePage(velocity > 0 ? -1 : 1);
  MoveToPage(scroll->horizontal || scroll->vertical ? FindNearest(Position(), points) : index);
}

void SnapScrollRect::NextPage() {
  if (isCanScroll) ChangePage(1);
}

void SnapScrollRect::PreviousPage() {
  if (isCanScroll) ChangePage(-1);
}

void SnapScrollRect::MoveToPage(int page) {
  if (points.empty()) return;
  AimAt(page);
  lerp = true;
  // The page is reported at once, while the view is still on its way.
  UpdateIndicator();
}

void SnapScrollRect::SetPage(int page) {
  if (points.empty()) return;
  AimAt(page);
  // A glide still under way has the same new target, so it ends here on its next frame.
  SetPosition(target);
  UpdateIndicator();
}

void SnapScrollRect::AimAt(int page) {
  // Needs at least one page, as `clamp` requires an upper bound not below 0; both callers check.
  // Of three pages, page 5 becomes 2.
  index = std::clamp(page, 0, screens - 1);
  target = points[static_cast<std::size_t>(index)];
}

void SnapScrollRect::OnFrame() {
  if (!lerp) return;
  // A share of the way left: elasticity 0.1, speed 10 and a frame of 0.02 s give 2%, so the glide
  // slows down until it is near enough to stop.
  const float share = scroll->elasticity * static_cast<float>(speed) * engine::clock::Delta();
  const float position = engine::Lerp(Position(), target, share);
  SetPosition(position);
  lerp = !engine::Near(position, target);
}

// With both directions on, the horizontal one counts.
float SnapScrollRect::Position() const { return scroll->horizontal ? scroll->Scroll().x : scroll->Scroll().y; }

void SnapScrollRect::SetPosition(float share) {
  scroll->horizontal ? scroll->SetScrollX(share) : scroll->SetScrollY(share);
}

void SnapScrollRect::UpdateIndicator() {
  // `cmp_equal` compares the unsigned counter with the signed `index` by value.
  for (std::size_t i = 0; i < indicators.size(); ++i) indicators[i]->SetActive(std::cmp_equal(i, index));
  if (tabName) tabName->text = tabNamePrefix + std::to_string(index + 1);
  onPageChanged(index);
}
