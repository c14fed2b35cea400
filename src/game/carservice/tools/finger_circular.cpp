/*
 * Adds to an angle every frame while active and places the object at that angle on a circle round
 * its waking position.
 */
#include "game/carservice/tools/finger_circular.h"

#include "engine/core/clock.h"

void FingerCircular::Describe(engine::Fields<FingerCircular>& fields) {
  fields.Add("duration", &FingerCircular::duration);
  fields.Add("radius", &FingerCircular::radius);
  fields.Add("startOnAwake", &FingerCircular::startOnAwake);
  fields.Add("clockwise", &FingerCircular::clockwise);
  fields.Add("sprite", &FingerCircular::sprite);
}

void FingerCircular::OnWake() {
  if (!sprite) sprite = Get<engine::Sprite>();
  startPosition = GetObject().LocalPosition();
  SetActive(startOnAwake);
}

void FingerCircular::SetActive(bool on) {
  active = on;
  GetObject().SetActive(on);
  // Switching off resets the angle, so the next run starts at the right again.
  if (!on) timeFromStart = 0;
}

void FingerCircular::OnFrame() {
  if (!active) return;
  // One turn is 2π radians: at the default 2 seconds, half a second adds a quarter turn, negative
  // when clockwise.
  timeFromStart += engine::clock::Delta() * 2 * engine::kPi * (clockwise ? -1.f : 1.f) / duration;
  const engine::Vec3 direction{std::cos(timeFromStart), std::sin(timeFromStart), 0};
  GetObject().SetLocalPosition(startPosition + radius * direction);
}
