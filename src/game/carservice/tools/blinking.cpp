/*
 * Fades a sprite in and out without end until told to stop, starting invisible.
 */
#include "game/carservice/tools/blinking.h"

#include "engine/tween/looks.h"

namespace {

constexpr float kDefaultSeconds = 0.5f;

}  // namespace

void Blinking::Describe(engine::Fields<Blinking>& fields) {
  fields.Add("speedBlinking", &Blinking::speedBlinking);
  fields.Operation("TurnOn", &Blinking::TurnOn);
  fields.Operation("TurnOff", &Blinking::TurnOff);
}

void Blinking::OnFirstFrame() {
  if (speedBlinking <= 0) speedBlinking = kDefaultSeconds;
  currentRenderer = Get<engine::Sprite>();
  currentRenderer->color.a = 0;
}

void Blinking::TurnOn() {
  // Empty until the first frame, so an earlier call does nothing.
  if (!currentRenderer) return;
  // Ends the running fade, so that two do not drive the same alpha. At 0.5 seconds a full blink
  // takes one second.
  tween.Kill();
  tween =
      engine::tween::FadeTo(currentRenderer, 1, speedBlinking).Loops(engine::Tween::kForever, engine::LoopKind::Yoyo);
}

void Blinking::TurnOff() {
  if (!currentRenderer) return;
  tween.Kill();
  if (currentRenderer->color.a != 0) tween = engine::tween::FadeTo(currentRenderer, 0, speedBlinking);
}
