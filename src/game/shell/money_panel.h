#pragma once

#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine::ui {
class Text;
}

/// Shows an amount of coins, counting up or down to it.
/// No shipped scene places it.
class MoneyPanel final : public engine::Component {
 public:
  static inline engine::StaticRef<MoneyPanel> Instance;

  static void Describe(engine::Fields<MoneyPanel>& fields);

  /// `timeKoof` multiplies the time that the counting takes.
  engine::Tween SetMoney(int money, float timeKoof = 1);
  /// Shows the warning outline for `time` real seconds. While it shows, the same wait begins again instead.
  void AlarmPanelActive(float time);

 private:
  void OnWake() override { Instance.Claim(this); }

  void ChangeMoneyValue(float value);
  void SetAlarm(bool on);

  engine::Ref<engine::ui::Text> moneyText;
  engine::Ref<engine::Object> alarmOutline;
  float changeMoneyValueTime = 0;  // seconds of game time
  engine::Tween waitTween;
  /// The amount that it shows just now.
  int haveMoney = 0;
  bool isAlarm = false;
};
