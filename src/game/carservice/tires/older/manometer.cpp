/*
 * Turns pushes into percent and degrees: Click adds a step and starts the needle's turn, and
 * FinishStep reports the sum once the turn ends. At full the gauge switches itself off and counts
 * from 0 again, while the needle waits a second before it goes back.
 */
#include "game/carservice/tires/older/manometer.h"

#include "engine/tween/placement.h"

namespace tween = engine::tween;

namespace {

constexpr int kFull = 100;
constexpr float kStepSeconds = 0.2f;
constexpr float kSecondsAtFull = 1;

}  // namespace

void Manometer::Describe(engine::Fields<Manometer>& fields) {
  fields.Required("arrow", &Manometer::arrow);
  fields.Add("step", &Manometer::step);
  fields.Add("on", &Manometer::on);
  fields.Add("manometerBackStartPosition", &Manometer::manometerBackStartPosition);
}

void Manometer::OnFirstFrame() {
  startAngle = arrow->LocalAngles();
  // With a start of 137 and a step of 10 this is 27.4, cut to 27 degrees. The last push goes
  // straight to -137, which makes up for the cut.
  stepAngle = static_cast<int>(2 * startAngle.z / kFull * static_cast<float>(step));
}

void Manometer::Click() {
  if (!on || manometerBackStartPosition) return;
  executionPercentage += step;
  const engine::Vec3 angles = executionPercentage >= kFull ? engine::Vec3{0, 0, -startAngle.z}
                                                           : arrow->LocalAngles() - engine::Vec3(0, 0, stepAngle);
  tween::LocalTurnTo(arrow, angles, kStepSeconds).OnComplete(this, &Manometer::FinishStep);
}

void Manometer::FinishStep() {
  // Sent before the reset, and can exceed 100: steps of 30 end at 120.
  LimitEvent(executionPercentage);
  if (executionPercentage < kFull) return;
  on = false;
  executionPercentage = 0;
  tween::AfterRealTime(kSecondsAtFull, {this, [this] { arrow->SetLocalAngles(startAngle); }});
}
