/*
 * Tests how coins are earned, spent and shown, in a small scene of its own with a purse, a panel
 * and a video button. A tap on the button asks MoneyManager for a rewarded video, the reward goes
 * to the stored HaveMoney value, and the panel's text then counts towards that value over one
 * second. The helpers read both ends of this path, the stored number and the shown text, because
 * they differ while the panel is counting.
 */
#include "engine/device/services/ads.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "game/shell/money_manager.h"
#include "services/ads/ads_manager.h"
#include "tests/game/shell/shell_fixture.h"

namespace money_test {

using namespace engine;

class Money : public ShellTest {
 protected:
  void OpenShop() {
    app.StartWith(R"(
      - {name: Events, with: {ui.Router: }}
      - {name: Purse, with: {MoneyManager: {moneyPanel: /Canvas, rewardedVideoButton: /Canvas/Video}}}
      - name: Canvas
        with: {ui.Canvas: , MoneyPanel: {moneyText: ./Coins, alarmOutline: ./Outline, changeMoneyValueTime: 1}}
        children:
          - {name: Coins, at: [0, 200], with: {ui.Text: }}
          - {name: Outline, active: false}
          - {name: Video, template: common/ui/button, with: {ui.Button: {on_click: {on: /Purse, call: RewardedVideoShow}}}})");
    robot.UntilUncovered("Test");
  }

  // Needs a device with videos. The button must be dead from the tap until the video is over, and
  // alive again afterwards, whether or not the video paid.
  void WatchVideo(float seconds) {
    robot.Until(
        "a video", [] { return Qor::AdsManager::IsRewardedReady(); }, 120);
    robot.Tap("Video");
    EXPECT_FALSE(VideoIsOffered());
    robot.Wait(seconds);
    robot.UntilUncovered("Test");
    EXPECT_TRUE(VideoIsOffered());
  }

  static bool VideoIsOffered() { return play::FindActive("Video")->Get<ui::Button>()->IsInteractable(); }
  static std::string Shown() { return play::FindActive("Coins")->Get<ui::Text>()->text; }
  static int Stored() { return Prefs::GetInt("HaveMoney"); }
};

TEST_F(Money, OnlyAVideoWatchedThroughPaysAlsoAfterThePurseWasSwitchedOffAndOn) {
  // The default desktop pays without a video, so the device is changed, and the app restarted,
  // before the scene is opened.
  app.Settings().device = "phone";
  app.Restart();
  OpenShop();
  WatchVideo(Ads::kRewardSeconds - 1);
  EXPECT_EQ(Stored(), 0);

  // If switching the purse off and on lost its link to the adverts, the next video would pay 0; if
  // it linked twice, 100. Exactly 50 rules out both.
  MoneyManager::Instance->SetEnabled(false);
  MoneyManager::Instance->SetEnabled(true);
  WatchVideo(Ads::kRewardSeconds + 1);
  EXPECT_EQ(Stored(), 50);
}

TEST_F(Money, ThePanelCountsInWholeCoinsToWhatIsStored) {
  // Stored before the scene opens, so the panel has an amount to count to from the start.
  Prefs::SetInt("HaveMoney", 30);
  OpenShop();
  robot.Wait(1.1f);
  EXPECT_EQ(Shown(), "30");

  robot.Tap("Video");  // a desktop has no videos, and pays at once
  robot.Wait(0.3f);
  // The count runs from 30 to 80 and is under way after 0.3 of its second. The pattern must match
  // the whole text, so a fraction such as 45.5 fails.
  EXPECT_THAT(Shown(), testing::MatchesRegex("[4-7][0-9]"));
  // The full 30 + 50 can be spent while the panel still shows less: 80 is affordable to the coin,
  // 81 is not.
  EXPECT_TRUE(MoneyManager::Instance->CheckBuy(80));
  EXPECT_FALSE(MoneyManager::Instance->CheckBuy(81));

  MoneyManager::Instance->TakeMoneyOut(75);
  robot.Wait(1.1f);
  EXPECT_EQ(Shown(), "5");
  EXPECT_EQ(Stored(), 5);
}

TEST_F(Money, ASecondAlarmKeepsTheOutlineOnLonger) {
  OpenShop();
  // With game time stopped, the alarm can end only if it runs on real time.
  clock::SetScale(0);
  MoneyManager::Instance->Alarm(2);
  robot.Wait(1);
  MoneyManager::Instance->Alarm(2);
  // Now 2.9 seconds after the first alarm, which alone would have ended at 2, and 1.9 after the
  // second. At 3.1 the second has run out too.
  robot.Wait(1.9f);
  EXPECT_TRUE(play::FindActive("Outline"));
  robot.Wait(0.2f);
  EXPECT_FALSE(play::FindActive("Outline"));
}

}  // namespace money_test
