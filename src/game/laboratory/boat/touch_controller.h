#pragma once

#include "engine/core/run.h"
#include "engine/input/gestures.h"
#include "engine/scene/component.h"

/// Steering by where the finger is held: left or right of the screen's middle.
class TouchController final : public engine::Component {
 public:
  /// The first to wake keeps it while it lives.
  static inline engine::StaticRef<TouchController> instance;

  static void Describe(engine::Fields<TouchController>& fields);

  static bool active() { return instance->enableTouchController; }
  static void SetActive(bool on);

  /// From -1, hard left, to 1.
  float delta = 0;

 private:
  void OnWake() override;
  void OnEnable() override;

  void OnTouchStart(engine::Gesture& gesture) { touchStartPosition = gesture.position; }
  void OnTouchDown(engine::Gesture& gesture);
  void OnTouchUp(engine::Gesture& gesture);

  bool enableTouchController = true;
  float controlableArea = 0.7f;  // the share of half the screen that spans the full range
  float maxVerticalDelta = 80;
  float timeBetweenStartCarSounds = 5;
  float timeBetweenGasSounds = 0.5f;
  engine::Vec2 touchStartPosition{};
  bool enableDeceleration = false;
};
