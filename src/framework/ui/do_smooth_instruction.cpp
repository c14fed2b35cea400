/*
 * Advances a value at a fixed speed, one step a frame, and reports it after every step. Numbers
 * travel as the x of a vector, so both kinds share one stepping code. Setters must come before
 * Run, which copies the object.
 */
#include "framework/ui/do_smooth_instruction.h"

#include "engine/core/clock.h"

namespace Qor {

using engine::Callback;
using engine::Vec3;

// From 0 to 1 in 0.2 seconds makes 5 units a second.
DoSmoothInstruction::DoSmoothInstruction(Vec3 from, Vec3 to, float duration)
    : startValue(from), current(from), target(to), multiplier(duration > 0 ? glm::distance(from, to) / duration : 0) {}

DoSmoothInstruction::DoSmoothInstruction(float from, float to, float duration, Callback<float> onChange)
    : DoSmoothInstruction(Vec3{from, 0, 0}, Vec3{to, 0, 0}, duration) {
  changeFloat = std::move(onChange);
}

DoSmoothInstruction::DoSmoothInstruction(Vec3 from, Vec3 to, float duration, Callback<Vec3> onChange)
    : DoSmoothInstruction(from, to, duration) {
  changeVector = std::move(onChange);
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Callback<> callback) {
  complete += std::move(callback);
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int runs, bool yoyo) {
  // 3 runs leave 2 after the first; 0 acts like 1, and a negative count never reaches 0 in Step.
  loopCount = runs > 0 ? runs - 1 : runs;
  likeYoyo = yoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(current, target);
  startValue = current;
  return *this;
}

engine::Routine DoSmoothInstruction::Steps(DoSmoothInstruction instruction) {
  while (instruction.Step()) co_await engine::NextFrame{};
}

bool DoSmoothInstruction::Step() {
  const float seconds = unscaledTime ? engine::clock::RealDelta() : engine::clock::Delta();
  current = engine::MoveTowards(current, target, seconds * multiplier);
  // Lands exactly on the target, so that the comparison below can end the run.
  if (multiplier == 0 || engine::Near(current, target)) current = target;
  changeFloat(current.x);
  changeVector(current);
  if (current != target) return true;

  if (loopCount == 0) {
    complete();
    return false;
  }
  // After a run from 0 to 1 the next goes from 1 to 0; without the swap it starts at 0 again.
  if (likeYoyo) std::swap(startValue, target);
  current = startValue;
  if (loopCount > 0) --loopCount;
  return true;
}

}  // namespace Qor
