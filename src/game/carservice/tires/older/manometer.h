#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// The hand pump's gauge. Its needle sweeps from the angle at which it starts to the opposite one, a step for each
/// push.
class Manometer final : public engine::Component {
 public:
  static void Describe(engine::Fields<Manometer>& fields);

  void Click();
  /// Whether it answers pushes. It switches itself off when full.
  void Switch(bool state) { on = state; }
  void rotate(float value) { arrow->SetLocalAngle(value); }

  /// With the percentage, after each step.
  engine::Event<int> LimitEvent;

 private:
  void OnFirstFrame() override;
  void FinishStep();

  engine::Ref<engine::Object> arrow;
  int step = 10;      // percent a push
  int stepAngle = 0;  // degrees a push
  int executionPercentage = 0;
  engine::Vec3 startAngle{};
  bool on = false;
  bool manometerBackStartPosition = false;  // ignores pushes
};
