/*
 * Turns the needle on each physics step while the gauge runs, reads the percentage back from its
 * angle, and stops at either end of the scale. The angle leads and the percentage follows, except
 * in SetWheelState, which sets both from a preset. Band changes go to one event shared by all
 * gauges, and it does not say which gauge sent them.
 */
#include "game/carservice/tires/manometer.h"

#include "engine/core/run.h"

namespace TireService_2 {
namespace {

constexpr float kDegreesPerPercent = 2.7f;
// Just inside the scale, so that the needle can leave an end again.
constexpr float kRestAtFull = 134;
// Reads as 50 - 131 / 2.7 = 1.48, cut to 1. From an angle that reads 0, the next Run would stop on
// its first step.
constexpr float kRestAtEmpty = 229;

struct Setting {
  float arrowPosition;
  int percent;
  StateWheel band;
};
constexpr Setting kPumped{120, 60, StateWheel::state_1};
constexpr Setting kBlowAway{230, 0, StateWheel::state_4};

engine::PerRun<engine::Event<int, StateWheel>> wheel_state_event;

StateWheel BandOf(int percent) {
  if (percent >= 41) return StateWheel::state_1;
  if (percent >= 28) return StateWheel::state_2;
  return percent >= 15 ? StateWheel::state_3 : StateWheel::state_4;
}

}  // namespace

void Manometer::Describe(engine::Fields<Manometer>& fields) {
  fields.Required("arrow", &Manometer::arrow);
  fields.Add("step", &Manometer::step);
  fields.Required("panel", &Manometer::panel);
  fields.Required("arrowTremble", &Manometer::arrowTremble);
}

engine::Event<int, StateWheel>& Manometer::WheelStateEvent() { return *wheel_state_event; }

int Manometer::calculationPercent(float angle, bool turnLeft) {
  // Straight down, 180 degrees, lies beyond both ends: turning left it gives 50 + 66 and is
  // clamped to 100, turning right 50 - 66 and becomes 0.
  const bool above_half = turnLeft ? angle <= 180 : angle < 180;
  const float from_upright = above_half ? angle : angle - 360;
  return engine::Clamp(static_cast<int>(50 + from_upright / kDegreesPerPercent), 0, 100);
}

void Manometer::SetWheelState(WheelState state) {
  if (state == WheelState::Normal) return;
  const Setting& setting = state == WheelState::Pumped ? kPumped : kBlowAway;
  arrow->SetLocalAngle(setting.arrowPosition);
  percent = setting.percent;
  curentWheelState = setting.band;
  WheelStateEvent()(percent, curentWheelState);
}

void Manometer::Run(bool pumping) {
  on = true;
  turnLeft = pumping;
  arrowTremble->SetEnabled(false);
}

void Manometer::Stop() {
  // Keeps StopEvent to one for each run.
  if (!on) return;
  on = false;
  arrowTremble->SetEnabled(true);
  StopEvent(percent);
}

void Manometer::OnPhysicsStep() {
  if (!on) return;
  percent = calculationPercent(arrow->LocalAngle(), turnLeft);
  if (const StateWheel band = BandOf(percent); band != curentWheelState) {
    curentWheelState = band;
    WheelStateEvent()(percent, band);
  }
  if (percent == 0 || percent == 100) {
    // Stop reports the percentage before the needle is put back. The stored 100 stays, although
    // the needle then rests at 134, which would read 99.
    Stop();
    arrow->SetLocalAngle(percent == 0 ? kRestAtEmpty : kRestAtFull);
  } else {
    turnLeft ? rotateLeft() : rotateRight();
  }
}

}  // namespace TireService_2
