/*
 * Keeps the coin amount in step in the field haveMoney, the panel and the preferences: MoneyInit
 * reads it once, and later changes go through SetAmount. RewardedVideoShow disables its button
 * until the ad reports back. Both the complete and the closed event enable it again, but only the
 * complete one pays.
 */
#include "game/shell/money_manager.h"

#include "engine/core/prefs.h"
#include "engine/ui/control.h"
#include "game/shell/money_panel.h"
#include "services/ads/ads_manager.h"

using namespace engine;
using Qor::AdsManager;

namespace {

constexpr std::string_view kMoneyKey = "HaveMoney";
constexpr int kVideoReward = 50;

}  // namespace

void MoneyManager::Describe(Fields<MoneyManager>& fields) {
  fields.Required("moneyPanel", &MoneyManager::moneyPanel);
  fields.Required("rewardedVideoButton", &MoneyManager::rewardedVideoButton);
  fields.Operation("RewardedVideoShow", &MoneyManager::RewardedVideoShow);
  fields.Operation("AddMoney", &MoneyManager::AddMoney);
  fields.Operation("TakeMoneyOut", &MoneyManager::TakeMoneyOut);
  fields.Operation("Alarm", &MoneyManager::Alarm);
}

void MoneyManager::OnWake() {
  Instance.Claim(this);
  MoneyInit();  // before any reward can be added to the amount
}

void MoneyManager::OnEnable() {
  Listen(AdsManager::OnRewardedComplete(), {this, &MoneyManager::RewardedVideoComplete});
  Listen(AdsManager::OnRewardedClosed(), {this, &MoneyManager::RewardedVideoClosed});
}

void MoneyManager::MoneyInit() {
  haveMoney = Prefs::GetInt(kMoneyKey);
  moneyPanel->SetMoney(haveMoney);
}

// The amount is widened before the minus sign, because the lowest int has no positive counterpart
// in 32 bits. Taking 30 from 20 coins leaves -10.
void MoneyManager::TakeMoneyOut(int money) { SetAmount(AddClamped(haveMoney, -std::int64_t{money})); }

void MoneyManager::SetAmount(int money) {
  haveMoney = money;
  moneyPanel->SetMoney(haveMoney);
  // This sets the value without asking for a save.
  Prefs::SetInt(kMoneyKey, haveMoney);
}

void MoneyManager::RewardedVideoShow() {
  AdsManager::ShowRewardedVideoAd();
  rewardedVideoButton->SetInteractable(false);
}

void MoneyManager::RewardedVideoComplete() {
  rewardedVideoButton->SetInteractable(true);
  AddMoney(kVideoReward);
}

void MoneyManager::RewardedVideoClosed() { rewardedVideoButton->SetInteractable(true); }

void MoneyManager::Alarm(float time) { moneyPanel->AlarmPanelActive(time); }
