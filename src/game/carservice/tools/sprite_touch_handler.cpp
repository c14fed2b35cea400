/*
 * Turns global touch gestures into dragging for one object. `TouchStart` sets `follow`, `OnFrame`
 * then keeps the object at the pointer, and `TouchUp` clears the flag and may start the way home.
 * Apart from that, `StartFollowFinger` runs a routine that follows the pointer without a touch.
 * The way home is held in `tween` so that a new touch can stop it.
 */
#include "game/carservice/tools/sprite_touch_handler.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/placement.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kBlinkSwell = 0.1f;
constexpr float kBlinkSeconds = 0.2f;

}  // namespace

void SpriteTouchHandler::Describe(engine::Fields<SpriteTouchHandler>& fields) {
  fields.Add("cameraMain", &SpriteTouchHandler::cameraMain);
  fields.Add("ReturnPosition", &SpriteTouchHandler::ReturnPosition);
  fields.Add("dragOnTouch", &SpriteTouchHandler::dragOnTouch);
  fields.Add("turnBack", &SpriteTouchHandler::turnBack);
  fields.Add("turn_off", &SpriteTouchHandler::turn_off);
  fields.Add("speed", &SpriteTouchHandler::speed);
  fields.Add("offset", &SpriteTouchHandler::offset);
  fields.Add("positionZ", &SpriteTouchHandler::positionZ);
  fields.Operation("TurnOff", &SpriteTouchHandler::TurnOff);
  fields.Operation("SwitchTurnBack", &SpriteTouchHandler::SwitchTurnBack);
  fields.Operation("SetOrderInLayer", &SpriteTouchHandler::SetOrderInLayer);
  fields.Operation("Blink", &SpriteTouchHandler::Blink);
  fields.Operation("StopBlink", &SpriteTouchHandler::StopBlink);
}

void SpriteTouchHandler::OnEnable() {
  Listen(engine::gestures::OnTouchStart(), {this, &SpriteTouchHandler::TouchStart});
  Listen(engine::gestures::OnTouchUp(), {this, &SpriteTouchHandler::TouchUp});
  // Taken at every enabling; `StopBlink` eases back to this size.
  startScale = GetObject().LocalScale();
}

void SpriteTouchHandler::OnDisable() { StopFollowFinger(); }

void SpriteTouchHandler::OnFirstFrame() {
  _renderer = Get<engine::Sprite>();
  startPosition = GetObject().Position();
  if (!cameraMain) cameraMain = engine::Camera::Main();
}

void SpriteTouchHandler::OnFrame() {
  if (follow) GetObject().SetPosition({PointerInWorld() + Vec2(offset), positionZ});
}

Vec2 SpriteTouchHandler::PointerInWorld() {
  // Asked again here, as the pointer may be needed before the first frame has set the camera.
  if (!cameraMain) cameraMain = engine::Camera::Main();
  return Vec2(cameraMain->ScreenToWorld(engine::input::PointerPosition()));
}

void SpriteTouchHandler::TouchStart(engine::Gesture& gesture) {
  if (!IsTouchedBy(gesture)) return;
  // Raised before the flags are read, so a listener that calls `SwitchDrag(false)` here prevents
  // the drag.
  ObjTouchStart(*this);
  if (turnBack) tween.Kill();
  if (dragOnTouch) follow = true;
}

void SpriteTouchHandler::TouchUp(engine::Gesture& gesture) {
  if (!IsTouchedBy(gesture)) return;
  // A listener may call `MoveTo` here: that clears `turnBack`, and the way home below is not
  // started.
  ObjTouchUp(*this);
  if (dragOnTouch) follow = false;
  if (turnBack) TurnBack();
}

void SpriteTouchHandler::TurnBack() {
  // `ReturnPosition` gives just x and y; the depth comes from `positionZ`.
  const Vec3 home = ReturnPosition ? Vec3(ReturnPosition->XY(), positionZ) : startPosition;
  tween = engine::tween::LocalMoveTo(this, home, speed).BySpeed().OnComplete(this, [this] { Returned(*this); });
}

void SpriteTouchHandler::MoveTo(float x, float y, float z) {
  follow = turnBack = false;
  engine::tween::MoveTo(this, {x, y, z}, speed).BySpeed().OnComplete(this, [this] { OnPosition(); });
}

void SpriteTouchHandler::StartFollowFinger() {
  // Stops an earlier routine, so that two do not move the object at once.
  StopFollowFinger();
  TransformPosition = Start(FollowFinger());
  engine::log::Info("{} starts following the finger", Name());
}

void SpriteTouchHandler::StopFollowFinger() {
  if (!TransformPosition) return;
  TransformPosition.Stop();
  TransformPosition = {};
  engine::log::Info("{} stops following the finger", Name());
}

engine::Routine SpriteTouchHandler::FollowFinger() {
  while (true) {
    // Unlike a drag, this adds no `offset`.
    GetObject().SetPosition({PointerInWorld(), positionZ});
    co_await engine::NextFrame{};
  }
}

void SpriteTouchHandler::SwitchDrag(bool on) {
  dragOnTouch = on;
  // Switching on again does not restore `turnBack`; `SwitchTurnBack` does.
  if (!on) follow = turnBack = false;
}

void SpriteTouchHandler::SetOrderInLayer(int order) {
  // Before the first frame, or without a sprite, the order is dropped.
  if (_renderer) _renderer->order = order;
}

void SpriteTouchHandler::Blink(float seconds) {
  StopBlink();
  // An x scale of 1 swells to 1.1; zero or negative `seconds` fall back to 0.2 each way.
  blink = engine::tween::ScaleTo(this, GetObject().LocalScale().x + kBlinkSwell, seconds > 0 ? seconds : kBlinkSeconds)
              .Loops(engine::Tween::kForever, engine::LoopKind::Yoyo);
}

void SpriteTouchHandler::StopBlink() {
  if (!blink) return;
  blink.Kill();
  engine::tween::ScaleTo(this, startScale, kBlinkSeconds);
}
