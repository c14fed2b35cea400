/*
 * These cases cover interstitial and rewarded ads from request to close, and what they do to
 * pause, fades and callbacks. Callbacks write words into a diary through Note(), and TakeDiary()
 * is compared with the exact text, so both the order and the number of calls are checked.
 * Interstitials keep an interval between them, which WaitOutInterval() gets past; a case that
 * leaves it out expects a refusal. Service health and the kind of device are changed to reach
 * failures and platforms without ads.
 */
#include "engine/core/phase.h"
#include "engine/core/prefs.h"
#include "engine/device/services/analytics.h"
#include "engine/device/services/remote_values.h"
#include "framework/core/pause_manager.h"
#include "game/shell/interstitial_ads_offer_after_fade.h"
#include "game/shell/scene_loader.h"
#include "services/ads/manager_google.h"
#include "tests/services/ads/ads_fixture.h"

namespace Qor {
namespace {

using ADS::AdTypeFlags;
using ADS::Core::AdsInterop;
using engine::ServiceHealth;

class FullscreenAds : public AdsFixture {
 protected:
  // The result says only whether the request was accepted. How it ended shows later in the diary,
  // as "reward" or "none".
  bool AskForReward() { return AdsManager::TryShowRewardedVideoAd(Note("reward"), Note("none")); }

  void ListenForCompletion() {
    // The receiver is looked up and used at once, so Start() has to come first.
    ServiceFade::FindReceiver<Aldern::InterstitialAdsOfferAfterFade>()->OnCompleted += Note("completed");
  }

  static bool IsAdUp() { return bool{play::FindActive("Ad Screen")}; }
};

TEST_F(FullscreenAds, AnInterstitialPausesTheMapUntilItIsClosed) {
  Start();
  ListenForCompletion();
  WaitOutInterval();
  robot.Tap("Door");
  robot.Find("Ad Screen");
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  robot.Wait(3);
  // A spell in the background must neither close the ad nor set the clock going again.
  robot.Background(5);
  EXPECT_EQ(engine::clock::Scale(), 0);

  CloseAd();
  EXPECT_EQ(engine::clock::Scale(), 1);
  EXPECT_EQ(TakeDiary(), "completed ");
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial), "StandIn(kite)");

  // Added after the first ad has closed, so an entry could come only from a further one.
  AdsManager::OnInterstitialShown() += Note("shown");
  GoOnTo("GameForest");
  EXPECT_EQ(TakeDiary(), "") << "too soon after the last";
  // With the interval out of the way, the empty diary below is due to the menu itself.
  WaitOutInterval();
  GoOnTo("MainMenu");
  EXPECT_EQ(TakeDiary(), "") << "never in the menu";
}

TEST_F(FullscreenAds, ASceneThatAppearsBehindAnAdWaitsForItAndAsksForNoOther) {
  Start();
  WaitOutInterval();
  robot.Tap("Door");
  // The rewarded ad opens during the fade to Map, at a time when an interstitial is due as well.
  // After closing, the clock must run and no second ad may follow.
  AdsManager::ShowRewardedVideoAd();
  robot.Wait(3);
  EXPECT_EQ(engine::clock::Scale(), 0);
  CloseAd();
  EXPECT_EQ(engine::clock::Scale(), 1);
  EXPECT_FALSE(IsAdUp());
}

TEST_F(FullscreenAds, AFailingInterstitialResumesTheGame) {
  Start();
  ListenForCompletion();
  WaitOutInterval();
  // Set only after the interval has passed, so that an ad is really attempted and fails. The game
  // must not stay paused, and "completed" is not reported for it.
  Service().health = ServiceHealth::Failing;
  GoOnTo("Map");
  EXPECT_EQ(app.Claim("Interstitial Ad Failed to Show"), 1);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_EQ(TakeDiary(), "");
}

TEST_F(FullscreenAds, AFadeWithinTheSceneWaitsForItsAdButNotForARefusedOne) {
  Start();
  // Right after the start the interval is still running, so no ad comes and the change goes
  // straight through.
  SceneLoader::SimulateTransition(Note("changed"));
  robot.UntilUncovered("MainMenu");
  EXPECT_EQ(TakeDiary(), "changed ");

  WaitOutInterval();
  SceneLoader::SimulateTransition(Note("changed"));
  // Now an ad is due, and the change is held back for as long as it stays open.
  robot.Wait(3);
  EXPECT_EQ(TakeDiary(), "");
  CloseAd();
  robot.UntilUncovered("MainMenu");
  EXPECT_EQ(TakeDiary(), "changed ");
}

TEST_F(FullscreenAds, ARewardComesOnceAndOnlyForAnAdWatchedThrough) {
  Start();
  ASSERT_TRUE(AskForReward());
  // Closed at once, long before kRewardSeconds, so the outcome is "none".
  CloseAd();
  EXPECT_EQ(TakeDiary(), "none ");

  robot.Until("another ad", &AdsManager::IsRewardedReady);
  ASSERT_TRUE(AskForReward());
  robot.Wait(engine::Ads::kRewardSeconds + 1);
  // IsDisplayedInterstitial() answers true here although the ad on screen is a rewarded one.
  EXPECT_TRUE(AdsManager::IsDisplayedInterstitial());
  CloseAd();
  EXPECT_EQ(TakeDiary(), "reward ");

  robot.Until("another ad", &AdsManager::IsRewardedReady);
  // An ad is already loaded at this point, so the request is still accepted and the failure comes
  // on showing it.
  Service().health = ServiceHealth::Failing;
  ASSERT_TRUE(AskForReward());
  robot.Wait(1);
  EXPECT_EQ(TakeDiary(), "none ");
  EXPECT_FALSE(AdsManager::IsDisplayedRewardedVideo());
}

TEST_F(FullscreenAds, CallbacksGivenDuringAnInterstitialWaitForARewardedAd) {
  Start();
  WaitOutInterval();
  ASSERT_TRUE(ManagerGoogle::ShowInterstitial(false, false));
  // Accepted although an interstitial is up; closing that one must not use up the callbacks.
  EXPECT_TRUE(AskForReward());
  CloseAd();
  EXPECT_EQ(TakeDiary(), "");
  // This call brings no callbacks, so the "reward" below comes from the pair handed over earlier.
  AdsManager::ShowRewardedVideoAd();
  robot.Wait(engine::Ads::kRewardSeconds + 1);
  CloseAd();
  EXPECT_EQ(TakeDiary(), "reward ");
}

TEST_F(FullscreenAds, WithoutTheServiceTheGameStartsAndRefusalsEndInClosed) {
  engine::Device::Current().reachability = engine::Reachability::None;
  // Health and reachability are set before Start(), so the whole start runs without the services.
  Service().health = engine::RemoteValues::Current().health = ServiceHealth::Missing;
  Start();
  EXPECT_EQ(app.Claim("ad service"), 1);

  AdsManager::OnInterstitialClosed() += Note("closed");
  EXPECT_FALSE(AdsManager::ShowInterstitial());
  EXPECT_FALSE(AskForReward());
  EXPECT_EQ(TakeDiary(), "");
  // Refusals are told a frame later, never inside the call, so a caller is not called back before
  // it has its result.
  robot.Frames();
  EXPECT_EQ(TakeDiary(), "closed none ");
  EXPECT_EQ(app.Claim("Ads Manager bridge not created"), 2);
  GoOnTo("Map");
}

TEST_F(FullscreenAds, OnlyAnAbsenceOfOverThirtySecondsBringsOne) {
  Start();
  WaitOutInterval();
  // Exactly thirty seconds is still too short; the 31 seconds at the end are enough.
  robot.Background(30);
  robot.Wait(1);
  EXPECT_FALSE(IsAdUp());

  // The calendar moves on by a minute between losing and regaining focus, with Home pressed in
  // between, and still no ad comes.
  engine::life::SetFocus(false);
  robot.PressKey(engine::Key::Home);
  engine::clock::SkipCalendar(std::chrono::minutes(1));
  engine::life::SetFocus(true);
  robot.Wait(1);
  EXPECT_FALSE(IsAdUp());

  robot.Background(31);
  robot.Wait(1);
  EXPECT_TRUE(IsAdUp());
}

TEST_F(FullscreenAds, TheServiceFollowsTheEnabledKindsAndTheMute) {
  app.Start();
  robot.Wait(2);
  AdsInterop::SetMuteSounds(true);
  robot.Wait(4);
  EXPECT_TRUE(Service().settings.muted);
  EXPECT_EQ(engine::Prefs::GetInt("typesadsavailable"), 7);

  AdsInterop::SetMuteSounds(false);
  // Leaving just one kind enabled stops the rewarded ads and takes the banner down while the game
  // runs.
  AdsInterop::SetEnabledAds(AdTypeFlags::Interstitial);
  EXPECT_FALSE(Service().settings.muted);
  EXPECT_TRUE(AdsManager::IsAdsProcessing(AdKind::Interstitial));
  EXPECT_FALSE(AdsManager::IsAdsProcessing(AdKind::Rewarded));
  EXPECT_EQ(Banner(), BannerPosition::Undefined);
}

TEST_F(FullscreenAds, ADesktopShowsNoneGrantsRewardsAndSharesItsDataWithAPhone) {
  Start();
  app.Settings().device = "desktop";
  app.Restart();
  // The lines of the phone's run are kept, so that the comparison below proves the desktop run
  // added none.
  const auto recorded = engine::AnalyticsSink::OfEngine().Lines();
  app.Start();
  AdsManager::OnRewardedComplete() += Note("complete");
  AdsManager::OnRewardedClosed() += Note("closed");
  AdsManager::OnInterstitialShown() += Note("interstitial");
  AdsManager::OnBannerShown() += Note("banner");
  EXPECT_TRUE(AdsManager::IsRewardedReady());
  EXPECT_TRUE(AskForReward());
  robot.Frames();
  EXPECT_EQ(TakeDiary(), "reward complete closed ");

  robot.Wait(60);
  // On a phone, an absence this long and the scene changes after it would bring an interstitial.
  robot.Background(60);
  GoOnTo("Map");
  GoOnTo("GameForest");
  EXPECT_EQ(TakeDiary(), "");
  EXPECT_EQ(app.Claim("Last Page Ad"), 1) << "from the phone's run alone";
  EXPECT_EQ(engine::AnalyticsSink::OfEngine().Lines(), recorded);

  app.Settings().device = "phone";
  app.Restart();
  Start();
  // The same data on a phone again leads to a real ad, not to a reward granted outright.
  AskForReward();
  robot.Find("Ad Screen");
}

}  // namespace
}  // namespace Qor
