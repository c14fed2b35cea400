#pragma once

#include "engine/scene/component.h"

/// Sizes the main camera, once, for a scene that was laid out at a certain resolution.
/// No shipped scene places it.
class MultiScaleCamera final : public engine::Component {
 public:
  ENGINE_MEMBER_ENUM(ScalePolicy, int, SHOW_ALL, EXACT_FIT, FIXED_WIDTH, FIXED_HEIGHT, NO_BORDER, STRETCH);

  static void Describe(engine::Fields<MultiScaleCamera>& fields);

 private:
  void OnFirstFrame() override;
  float CameraSize() const;

  float desiredWidth = 0;  // pixels
  float desiredHeight = 0;
  float pixelsToUnits = 100;
  ScalePolicy scalePolicy = ScalePolicy::SHOW_ALL;
};
