#pragma once

#include "engine/render/sprite.h"

/// A hint finger that runs round the place where it woke, starting to the right of it.
class FingerCircular final : public engine::Component {
 public:
  static void Describe(engine::Fields<FingerCircular>& fields);

  bool Active() const { return active; }
  /// Also switches its object. Waking sets it to `startOnAwake`, so one that starts switched off needs that true.
  void SetActive(bool on);

 private:
  void OnWake() override;
  void OnFrame() override;

  float duration = 2;  // seconds a turn
  float radius = 1;
  bool startOnAwake = true;
  bool clockwise = true;
  engine::Ref<engine::Sprite> sprite;
  float timeFromStart = 0;  // the angle, in radians
  bool active = false;
  engine::Vec3 startPosition{};
};
