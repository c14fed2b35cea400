#pragma once

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

/// A countdown in game time: a ring that empties and turns from green to red while a hand goes round once.
class Timer final : public engine::Component {
 public:
  static void Describe(engine::Fields<Timer>& fields);

  /// Full and green, with the hand just past the top. From exactly 0 degrees the hand would not turn.
  void Init();
  /// Goes on from how the ring looks now, and does not stop an earlier start.
  void StartTimer();
  void StartTimer(int seconds);
  void Restart();
  /// Leaves the ring as it is, and raises nothing.
  void StopTimer();

  /// What is left, from 1 down to 0.
  float AmountFloat() const { return timerRing->FillAmount(); }
  void Amount(float amount) { timerRing->SetFillAmount(amount); }

  /// The time has run out. In the fire brigade's `Fire` layout that also finishes the rescue.
  engine::Event<> OnComplete;

  engine::Ref<engine::ui::Image> timerRing;
  engine::Ref<engine::Object> arrow;

 private:
  void OnTimeOut();

  int sizeTime = 0;  // seconds
  engine::Tween tweenCB, tweenArrow, tweenColor;
};
