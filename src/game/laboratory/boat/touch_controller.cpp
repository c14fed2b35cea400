/*
 * Turns a held finger into a steering value in `delta`, which returns to 0 when the finger lifts.
 * The gesture handlers are connected in `OnEnable`, and while steering is switched off, holding
 * and lifting change nothing.
 */
#include "game/laboratory/boat/touch_controller.h"

#include "engine/core/screen.h"

using namespace engine;

void TouchController::Describe(Fields<TouchController>& fields) {
  fields.Add("enableTouchController", &TouchController::enableTouchController);
  fields.Add("controlableArea", &TouchController::controlableArea);
  fields.Add("maxVerticalDelta", &TouchController::maxVerticalDelta);
  fields.Add("timeBetweenStartCarSounds", &TouchController::timeBetweenStartCarSounds);
  fields.Add("timeBetweenGasSounds", &TouchController::timeBetweenGasSounds);
}

void TouchController::SetActive(bool on) {
  instance->enableTouchController = on;
  if (!on) instance->enableDeceleration = true;
}

void TouchController::OnWake() {
  if (!instance) instance.Claim(this);
}

void TouchController::OnEnable() {
  Listen(gestures::OnTouchStart(), {this, &TouchController::OnTouchStart});
  Listen(gestures::OnTouchHeld(), {this, &TouchController::OnTouchDown});
  Listen(gestures::OnTouchUp(), {this, &TouchController::OnTouchUp});
}

void TouchController::OnTouchDown(Gesture& gesture) {
  if (!enableTouchController) return;
  enableDeceleration = false;
  const int middle_pixel = screen::Size().x / 2;
  const auto middle = static_cast<float>(middle_pixel);
  // On a screen 1000 pixels wide the middle is 500 and the full range spans 0.7 * 500 = 350 pixels
  // to either side. A finger at 675 gives 175 / 350 = 0.5, and from 850 on it stays at 1.
  delta = Clamp((gesture.position.x - middle) / (controlableArea * middle), -1, 1);
}

void TouchController::OnTouchUp(Gesture&) {
  if (!enableTouchController) return;
  delta = 0;
  enableDeceleration = true;
}
