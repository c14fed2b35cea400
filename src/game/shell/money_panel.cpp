/*
 * Counts the shown number towards a new amount with a tween that calls ChangeMoneyValue at each
 * step. The count starts from the number on screen, so a change in the middle of one goes on from
 * there. The warning outline has a timer of its own.
 */
#include "game/shell/money_panel.h"

#include "engine/core/math.h"
#include "engine/ui/text.h"

using namespace engine;

void MoneyPanel::Describe(Fields<MoneyPanel>& fields) {
  fields.Required("moneyText", &MoneyPanel::moneyText);
  fields.Required("alarmOutline", &MoneyPanel::alarmOutline);
  fields.Add("changeMoneyValueTime", &MoneyPanel::changeMoneyValueTime);
}

Tween MoneyPanel::SetMoney(int money, float timeKoof) {
  return tween::Value(static_cast<float>(haveMoney), static_cast<float>(money), changeMoneyValueTime * timeKoof,
                      {this, &MoneyPanel::ChangeMoneyValue});
}

void MoneyPanel::ChangeMoneyValue(float value) {
  // Fractions are cut off: 12.9 shows as 12.
  haveMoney = TruncatedClamped(value);
  moneyText->SetText(std::to_string(haveMoney));
}

void MoneyPanel::AlarmPanelActive(float time) {
  if (isAlarm) return waitTween.Restart();
  SetAlarm(true);
  waitTween = tween::AfterRealTime(time, {this, [this] { SetAlarm(false); }});
}

void MoneyPanel::SetAlarm(bool on) {
  isAlarm = on;
  alarmOutline->SetActive(on);
}
