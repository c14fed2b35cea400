/*
 * Takes one item from press to return. In swipe mode a press lifts it onto the canvas, a drag
 * moves it, and a release raises `ItemUpEvent` but leaves it where it is; `TurnBack`,
 * `TurnBackImmediately` or `Hide` ends the trip. `Init` has to come before the first drag, as it
 * sets the canvas and the mode.
 */
#include "game/carservice/workshop/panels/panel_item.h"

#include "engine/render/camera.h"
#include "engine/tween/looks.h"
#include "engine/tween/placement.h"

namespace {

constexpr float kShareOfPictureOnFinger = 0.74f;
constexpr float kResizeSeconds = 0.5f;
constexpr float kUsualSpeed = 4;

}  // namespace

void PanelItem::Describe(engine::Fields<PanelItem>& fields) {
  fields.Add("pressModeColor", &PanelItem::pressModeColor);
  fields.Add("speed", &PanelItem::speed);
  fields.Add("info", &PanelItem::info);
  fields.Add("changeSize", &PanelItem::changeSize);
  fields.Add("content", &PanelItem::content);
  fields.Operation("TurnBack", &PanelItem::TurnBack);
  fields.Operation("TurnBackImmediately", &PanelItem::TurnBackImmediately);
  fields.Operation("Hide", &PanelItem::Hide);
  fields.Operation("TurnOff", &PanelItem::TurnOff);
}

void PanelItem::OnEnable() {
  image = Get<engine::ui::Image>();
  sizeOnPanel = CurrentRectTransform().OwnSize();
  // A picture 200 pixels wide is 148 wide on the finger.
  sizeOnFinger = image->picture.PixelSize() * kShareOfPictureOnFinger;
  if (!content) content = GetObject().Parent();
}

void PanelItem::Init(engine::Ref<engine::Object> drag_parent, GamePanel::Mode new_mode) {
  canvas = drag_parent;
  mode = new_mode;
}

void PanelItem::OnPointerDown(const engine::ui::Pointer&) {
  if (turnOff) return;
  if (IsDraggable()) Lift();
  image->color = pressModeColor;
  ItemPressEvent(*this);
}

void PanelItem::Lift() {
  // The item may be caught on its way home; the old tween would go on pulling it from the finger.
  tween.Kill();
  // Home is noted only when the item leaves it. Picked up again while out, it keeps the first
  // `startPosition`.
  if (std::exchange(statePosition, false)) startPosition = GetObject().Position();
  Resize(sizeOnFinger);
  GetObject().SetParent(canvas);
  itemPress = true;
}

void PanelItem::OnDrag(const engine::ui::Pointer& pointer) {
  // `itemPress` is set only by `Lift`, so a press made before the mode became swipe does not drag.
  if (turnOff || !IsDraggable() || !itemPress) return;
  GetObject().SetPosition({engine::Vec2(engine::Camera::Main()->ScreenToWorld(pointer.position)), 0});
}

void PanelItem::OnPointerUp(const engine::ui::Pointer&) {
  if (turnOff) return;
  if (IsDraggable()) {
    itemPress = false;
    Resize(sizeOnPanel);
  }
  image->color = engine::kWhite;
  ItemUpEvent(*this);
}

void PanelItem::Resize(engine::Vec2 size) {
  if (!changeSize) return;
  changeSizeTween.Kill();
  changeSizeTween = engine::tween::SizeTo(&CurrentRectTransform(), size, kResizeSeconds);
}

void PanelItem::TurnBack() {
  if (turnOff || !IsDraggable()) return;
  if (speed <= 0) speed = kUsualSpeed;
  // `BySpeed` makes the number units a second instead of a duration: 8 units at speed 4 take 2 s.
  tween = engine::tween::MoveTo(this, startPosition, speed).BySpeed().OnComplete(this, &PanelItem::ArriveHome);
}

void PanelItem::TurnBackImmediately() {
  if (turnOff) return;
  GetObject().SetPosition(startPosition);
  // Ends a resize that is still running, so that the item is home at its panel size at once.
  changeSizeTween.Complete();
  ArriveHome();
}

void PanelItem::ArriveHome() {
  // Set before the event, because `GamePanel::Returned` reads it to decide about scrolling.
  statePosition = true;
  ItemTurnBack(*this);
  GetObject().SetParent(content);
}

void PanelItem::Hide() {
  // A used item counts as home, or it would keep the scrolling locked when another one returns.
  statePosition = true;
  // Switched off before the event, so that `GamePanel::CloseGaps` leaves it out.
  GetObject().SetActive(false);
  ItemUsed(*this);
}
