#pragma once

#include "engine/core/math.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"

class MoneyPanel;

namespace engine::ui {
class Button;
}

/// The stored coins, which rewarded videos earn. A scene binds its operations to controls.
/// No shipped scene places it.
class MoneyManager final : public engine::Component {
 public:
  static inline engine::StaticRef<MoneyManager> Instance;

  static void Describe(engine::Fields<MoneyManager>& fields);

  void RewardedVideoShow();
  void AddMoney(int money) { SetAmount(engine::AddClamped(haveMoney, money)); }
  /// It may go below 0: ask `CheckBuy` first.
  void TakeMoneyOut(int money);
  bool CheckBuy(int price) const { return haveMoney >= price; }
  /// Warns for `time` real seconds that there is too little.
  void Alarm(float time);

 private:
  void OnWake() override;
  void OnEnable() override;

  void MoneyInit();
  void SetAmount(int money);
  void RewardedVideoComplete();
  void RewardedVideoClosed();

  engine::Ref<MoneyPanel> moneyPanel;
  engine::Ref<engine::ui::Button> rewardedVideoButton;
  int haveMoney = 0;
};
