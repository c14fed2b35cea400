/*
 * Runs a countdown as three linear tweens of equal length, over the hand, the ring's colour and
 * its fill. The fill's completion alone ends it, through OnTimeOut.
 */
#include "game/firebrigade/timer.h"

#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "game/firebrigade/fire/fire_location.h"
#include "game/firebrigade/game_manager.h"

using namespace engine;

namespace {

constexpr Color kFullColor{0, 1, 0, 1};
constexpr Color kEmptyColor{1, 0, 0, 1};
constexpr float kStartAngle = 359.1663f;

}  // namespace

void Timer::Describe(Fields<Timer>& fields) {
  fields.Add("sizeTime", &Timer::sizeTime);
  fields.Required("timerRing", &Timer::timerRing);
  fields.Required("arrow", &Timer::arrow);
  fields.Operation("Amount", &Timer::Amount);
}

void Timer::Init() {
  timerRing->color = kFullColor;
  Amount(1);
  arrow->SetAngle(kStartAngle);
}

void Timer::StartTimer() {
  const auto seconds = static_cast<float>(sizeTime);
  // Turning by the negated angle takes the hand from 359.1663 down to 0 just as the ring empties.
  tweenArrow = tween::TurnBy(arrow, -arrow->Angle(), seconds).Linear();  // clockwise, to the top
  tweenColor = tween::ColorTo(timerRing, kEmptyColor, seconds).Linear();
  tweenCB = tween::FillTo(timerRing, 0, seconds).Linear().OnComplete(this, &Timer::OnTimeOut);
}

void Timer::StartTimer(int seconds) {
  sizeTime = seconds;
  StartTimer();
}

void Timer::Restart() {
  // A finished countdown leaves the hand at 0 and the ring empty, so both must be reset before the
  // tweens have any way to go.
  Init();
  StartTimer();
}

void Timer::StopTimer() {
  tweenCB.Kill();
  tweenArrow.Kill();
  tweenColor.Kill();
}

void Timer::OnTimeOut() {
  OnComplete();
  const auto& manager = GameManager::Instance;
  if (manager && manager->gSceneName == GameManager::Scenes::Fire) (*FireLocation::Instance)->Finish();
}
