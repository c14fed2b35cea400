#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace Qor {

/// Moves a number or a vector to a target at an even speed. Unlike a tween, it is not paused or killed with the game's:
///
///     Start(DoSmoothInstruction(0.f, 1.f, 0.2f, {this, &Menu::SetAlpha}).SetUnscaleTime(true).Run());
class DoSmoothInstruction {
 public:
  /// With a `duration` of 0 or less every run takes one step, and lands on the target.
  DoSmoothInstruction(float from, float to, float duration, engine::Callback<float> onChange);
  DoSmoothInstruction(engine::Vec3 from, engine::Vec3 to, float duration, engine::Callback<engine::Vec3> onChange);

  /// Adds a call for the end of the last run.
  DoSmoothInstruction& OnComplete(engine::Callback<> callback);
  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  /// The number of runs in all, where there and back is two; negative for no end.
  DoSmoothInstruction& SetLoop(int runs = -1, bool yoyo = false);
  /// Swaps the two ends.
  DoSmoothInstruction& From();

  /// A routine that takes a step of a copy in every frame.
  [[nodiscard]] engine::Routine Run() const { return Steps(*this); }

 private:
  DoSmoothInstruction(engine::Vec3 from, engine::Vec3 to, float duration);

  static engine::Routine Steps(DoSmoothInstruction instruction);
  /// False after the last step.
  bool Step();

  engine::Vec3 startValue, current, target;
  float multiplier = 0;  // units a second
  bool unscaledTime = false;
  int loopCount = 0;  // runs after this one
  bool likeYoyo = false;
  engine::Event<> complete;
  engine::Callback<float> changeFloat;
  engine::Callback<engine::Vec3> changeVector;
};

}  // namespace Qor
