/*
 * Handles touches on the three things of a swap: the part in the bay, its button on the panel and
 * the new part under the finger. The bay part and the button react only to a gesture that picked
 * their own object, and report it through events. Whoever listens then decides whether a part goes
 * home, into the trash can or back as new.
 */
#include "game/carservice/workshop/bay/engine_parts.h"

#include "engine/core/log.h"
#include "game/carservice/workshop/trashcan.h"

namespace {

constexpr int kRestingOrder = 0;
constexpr int kLiftedOrder = 2;
constexpr float kScaleInTrashcan = 0.001f;

}  // namespace

void DetailController::Describe(engine::Fields<DetailController>& fields) {
  fields.Inherit<SpriteTouchHandler>();
  fields.Required("newDetail", &DetailController::newDetail);
  fields.Required("brokenDetail", &DetailController::brokenDetail);
  fields.Required("detailName", &DetailController::detailName);
}

void DetailController::TouchStart(engine::Gesture& gesture) {
  if (!playPazleGame || hide || !gesture.Picked(GetObject())) return;
  // A part caught on its way home must drop that tween, or it would pull against the finger.
  tweener.Kill();
  ren->order = kLiftedOrder;
  focus = true;
  FingerDown(*this);
}

void DetailController::OnFrame() {
  if (focus) GetObject().SetPosition({PointerInWorld(), positionZ});
}

void DetailController::TouchUp(engine::Gesture& gesture) {
  if (!playPazleGame || hide || !gesture.Picked(GetObject())) return;
  focus = false;
  FingerUp(*this);
}

void DetailController::TurnBack() {
  const engine::Vec2 home(startPosition);
  // The time grows with the distance, so the pace is the same from anywhere: at a speed of 10, a
  // part 5 units away needs half a second.
  tweener = engine::tween::MoveTo(this, {home, positionZ}, glm::distance(GetObject().XY(), home) / speed);
  tweener.OnComplete(this, [this] {
    // The tween ran at the dragging depth `positionZ`; this restores the part's own depth as well.
    GetObject().SetPosition(startPosition);
    ren->order = kRestingOrder;
    DetailTurnBack(*this);
  });
}

void DetailController::AssignDetail(bool state) {
  broken = state;
  ren->picture = broken ? brokenDetail : newDetail;
}

void DetailController::HideObj(engine::Vec3 position) {
  // Set before the part shrinks, so touches are refused from this moment.
  hide = true;
  Trashcan::Swallow(GetObject(), position, kScaleInTrashcan);
}

void DetailController::TurnBackAsNew() {
  ren->picture = newDetail;
  Reset();
}

void DetailController::Reset() {
  playPazleGame = hide = false;
  ren->order = kRestingOrder;
  // Position and scale are both restored, since the trash can changed them.
  GetObject().SetPosition(startPosition);
  GetObject().SetLocalScale(1.f);
}

void ChooseDetail::Describe(engine::Fields<ChooseDetail>& fields) {
  fields.Add("buttonID", &ChooseDetail::buttonID);
  fields.Required("DetailID", &ChooseDetail::DetailID);
}

void ChooseDetail::OnEnable() {
  Listen(engine::gestures::OnTouchStart(), {this, &ChooseDetail::TouchStart});
  Listen(engine::gestures::OnTouchUp(), {this, &ChooseDetail::TouchUp});
}

void ChooseDetail::TouchStart(engine::Gesture& gesture) {
  if (!gesture.Picked(GetObject())) return;
  ButtonPress(*this);
  engine::log::Info("{} is pressed", Name());
}

void ChooseDetail::TouchUp(engine::Gesture& gesture) {
  if (gesture.Picked(GetObject())) TouchUpEvent();
}

void NewDetail::Describe(engine::Fields<NewDetail>& fields) {
  fields.Inherit<SpriteTouchHandler>();
  fields.Required("motor", &NewDetail::motor);
  fields.Required("water_1", &NewDetail::water_1);
  fields.Required("water_2", &NewDetail::water_2);
  fields.Required("filter_1", &NewDetail::filter_1);
  fields.Required("filter_2", &NewDetail::filter_2);
  fields.Required("battery", &NewDetail::battery);
}

void NewDetail::ChooseNewDetail(std::string_view name) {
  const std::pair<std::string_view, const engine::Picture&> looks[] = {{"motor", motor},      {"filter1", filter_1},
                                                                       {"filter2", filter_2}, {"water1", water_1},
                                                                       {"water2", water_2},   {"battery", battery}};
  for (const auto& [part, picture] : looks) {
    if (part != name) continue;
    Get<engine::Sprite>()->picture = picture;
    currentDetailName = name;
  }
  // The finger is followed even if no name matched above.
  StartFollowFinger();
}
