/*
 * Stands between the game and the ad service: it starts the service, shows ads and turns the
 * service's reports into events. AwakeManager leads to CreateManager, at once or after a delay,
 * and until that succeeds state->current is empty, which the public calls allow for. Full-screen
 * ads pass through ShowInternal, which raises a visible flag kept in AdsInterop; the closing and
 * failing callbacks lower it. Listeners for a single rewarded ad are settled by the reward or,
 * without one, by the close. Banner calls go to a lifecycle object that the game can replace.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/prefs.h"
#include "framework/core/awake_static.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/utils.h"
#include "services/ads/ads_log.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/ads/last_page_ad.h"
#include "services/ads/revenue_level_analytics.h"

namespace Qor {
namespace {

namespace log = ADS::log;
using ADS::AdTypeFlags;
using ADS::Core::AdsInterop;
using engine::Ads;
using engine::BannerSize;
using engine::NameOf;

constexpr float kStartDelay = 5;  // seconds of game time

struct State {
  // Installs a default on first use, so that smallBannerLifecycle has something to dereference
  // before the game brings its own.
  void OnFirstUse() { AdsManager::SetBannerLifecycle(std::make_shared<ADS::SmallBannerAdLifecycle>()); }

  engine::Ref<Ads> current;  // empty until the service has started
  std::shared_ptr<AdsManager::Lifecycle> bannerLifecycle;

  SafeEvent<bool> adsEnabledEvent;
  SafeEvent<> bannerShownEvent, bannerHiddenEvent;
  SafeEvent<> interstitialShowEvent, interstitialClosedEvent;
  SafeEvent<> rewardedShowEvent, rewardedClosedEvent, rewardedCompletedEvent;
  // Emptied with each rewarded ad that ends, unlike the events above, which keep their listeners.
  SafeEvent<> rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
};

engine::PerRun<State> state;

std::string LastNetworkKey(AdKind kind) { return fmt::format("{}{}", AdsManager::lastNetworkPrefs, NameOf(kind)); }

// With rewarded ads switched off, the reward is given without an ad.
bool IsRewardFree() { return !AdsManager::IsAdsEnabled(AdTypeFlags::Rewarded); }

// What the service reports

void CallbackInterstitialClosed() {
  log::Info("Callback Interstitial Ad Closed");
  // Listeners run with the flag still up, so a full-screen ad requested from one of them counts as
  // already visible.
  state->interstitialClosedEvent.Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

void CallbackInterstitialFail(const std::string& error) {
  log::Warning("Interstitial Ad Failed to Show: {}", error);
  // A failed show also ends in the closed event, so code that waits for the ad's end goes on. Here
  // the flag is lowered first, so a listener may request another ad.
  AdsInterop::SetFullscreenAdVisible(false);
  state->interstitialClosedEvent.Invoke();
}

void CallbackRewardCompleted() {
  log::Info("Callback Rewarded Ad Completed");
  // The fail listeners are dropped as soon as the reward is given, so the close that follows finds
  // none to call.
  state->rewardedSuccessfulOnceEvent.InvokeAndClear();
  state->rewardedFailOnceEvent.Clear();
  state->rewardedCompletedEvent.Invoke();
}

void EndRewarded() {
  // Whoever still waits here got no reward, since a completed ad has already emptied both lists.
  // The fail listeners are called and the success listeners dropped, so neither carries over to
  // the next ad.
  state->rewardedFailOnceEvent.InvokeAndClear();
  state->rewardedSuccessfulOnceEvent.Clear();
  state->rewardedClosedEvent.Invoke();
}

void CallbackRewardFail(const std::string& error) {
  log::Warning("Rewarded Ad Failed to Show: {}", error);
  AdsInterop::SetFullscreenAdVisible(false);
  EndRewarded();
}

void CallbackRewardClosed() {
  log::Info("Callback Rewarded Ad Closed");
  // A rewarded ad restarts the interval between interstitials too.
  AdsManager::ResetLastInterstitialTime();
  EndRewarded();
  AdsInterop::SetFullscreenAdVisible(false);
}

void CallbackSaveImpression(const engine::AdImpression& metadata) {
  if (metadata.kind == AdKind::Banner) log::Info("Callback Banner Ad Shown");
  // Creative 42 from network N is stored as N(42); without a creative, the network stands alone.
  const std::string creative = metadata.creative_id.empty() ? "" : fmt::format("({})", metadata.creative_id);
  engine::Prefs::SetString(LastNetworkKey(metadata.kind), metadata.network + creative);
  ADS::RevenueLevelAnalytics::Collect(metadata);
}

void CallbackBannerFail(AdKind kind, const std::string& error) {
  // Failed loads of the other kinds come here too and are passed over without a log line.
  if (kind == AdKind::Banner) log::Info("Callback Banner Ad Failed to Show with error: {}", error);
}

void CallEnabledAdsChanged(AdTypeFlags flags) {
  log::Info("Call Enabled Ads Changed to {}", NameOf(flags));
  state->current->SetEnabled(AdKind::Banner, HasFlag(flags, AdTypeFlags::Small));
  state->current->SetEnabled(AdKind::Interstitial, HasFlag(flags, AdTypeFlags::Interstitial));
  state->current->SetEnabled(AdKind::Rewarded, HasFlag(flags, AdTypeFlags::Rewarded));
  // Listeners get the same overall answer as IsAdsEnabled() without arguments, not the flags.
  state->adsEnabledEvent.Invoke(AdsInterop::AllowAdditionalAd());
}

void CallMuteSoundsChanged(bool mute) {
  log::Info("Call Mute Sounds Changed to {}", mute ? "True" : "False");
  state->current->settings.muted = mute;
}

// Starting the service

void Configure(engine::AdSettings& settings) {
  // The callbacks change the shared state without a lock, so they have to arrive on the main
  // thread.
  settings.events_on_main_thread = true;
  settings.collect_analytics = true;
  settings.interstitials_when_video_pays_less = true;
  settings.consent = engine::AdConsent::Denied;
  settings.muted = AdsInterop::muteSounds();
  // A size chosen beforehand is kept.
  if (settings.banner_size == BannerSize::None) settings.banner_size = BannerSize::Standard;
  settings.extras["social_data_processing"] = "LDU_1_1000";
  // Depends on the consent set above, so the order matters; with Denied it is "0".
  settings.extras["social_advertiser_tracking"] = settings.consent == engine::AdConsent::Accepted ? "1" : "0";
}

bool TryStart(Ads& service) {
  const auto offered = static_cast<AdTypeFlags>(service.OfferedKinds());
  // The mask keeps the service from being started with a kind it does not offer. If it offers
  // banners and interstitials and the answer is interstitials and rewarded ads, only interstitials
  // are left.
  const AdTypeFlags enabled = AdsInterop::InitAndGetAd(offered) & offered;
  try {
    service.Start(static_cast<engine::AdKinds>(enabled));
    return true;
  } catch (const engine::ServiceMissing& missing) {
    log::Error("{}", missing.what());
  } catch (...) {
    // No exception leaves this function: a failed start is logged and the game runs on without
    // ads.
    QorDebugExtensions::Exception(QorDebug::ADS, "Initialization");
  }
  return false;
}

// Must follow the assignment of state->current, which the handlers for enabled ads and muting use
// unchecked.
void Listen(Ads& service) {
  AdsInterop::OnEnabledAdsChanged() += &CallEnabledAdsChanged;
  AdsInterop::OnMuteSoundsChanged() += &CallMuteSoundsChanged;
  service.on_impression += &CallbackSaveImpression;
  service.on_load_failed += &CallbackBannerFail;
  service.on_reward += &CallbackRewardCompleted;
  service.on_show_failed += [](AdKind kind, const std::string& error) {
    kind == AdKind::Rewarded ? CallbackRewardFail(error) : CallbackInterstitialFail(error);
  };
  service.on_closed +=
      [](AdKind kind) { kind == AdKind::Rewarded ? CallbackRewardClosed() : CallbackInterstitialClosed(); };
}

void CreateManager() {
  Ads& service = Ads::Current();
  service.RestartInterval();
  Configure(service.settings);
  // After a failed start state->current stays empty and nothing is subscribed. Shows that need the
  // service then return false, while free rewards are still given.
  if (!TryStart(service)) return;

  state->current = &service;
  Listen(service);
  service.settings.ads_on_return_to_app = true;
  ADS::RevenueLevelAnalytics::Init();
  if (AdsManager::IsAdsEnabled() && !service.settings.test_mode) ADS::LastPageAd::Init();
  state->bannerLifecycle->RestoreImpression();
}

/// An interstitial or a rewarded ad.
bool ShowInternal(AdKind kind) {
  if (AdsInterop::isFullscreenAdVisible()) {
    log::Error("Show {} failed: Fullscreen Ad already visible", NameOf(kind));
    // True though nothing new is shown: an ad is on the screen and will report its own close, so
    // the callers must not queue another.
    return true;
  }
  if (kind == AdKind::Rewarded && IsRewardFree()) {
    // Plays out a rewarded ad without one: completed, then closed. Waiting for the next frame lets
    // TryShowRewardedVideoAd add its listeners first. This comes before the test for the service,
    // so that rewards are free even when none has started.
    NextFrameCall::Add(&CallbackRewardCompleted);
    NextFrameCall::Add(&CallbackRewardClosed);
    return true;
  }
  if (!state->current) {
    log::Error("Show {} failed: Ads Manager bridge not created", NameOf(kind));
    return false;
  }
  if (!state->current->IsReady(kind)) {
    log::Info("Show {} failed. Ad not ready.", NameOf(kind));
    return false;
  }
  // Raised before the listeners and the service are called, so that a second request made
  // meanwhile is turned away above, and a failure reported from within Show can lower it again.
  AdsInterop::SetFullscreenAdVisible(true);
  (kind == AdKind::Rewarded ? state->rewardedShowEvent : state->interstitialShowEvent).Invoke();
  log::Info("Call Show {}", NameOf(kind));
  state->current->Show(kind);
  return true;
}

}  // namespace

void AdsManager::AwakeManager() {
  AwakeStatic::Done();
  smallBannerLifecycle();  // made now, so that it hears of the first fade
  QorDebugExtensions::SetEnabled(QorDebug::ADS, Ads::Current().settings.debug_mode);
  // Where no ad will ever load there is no start-up cost to put off, and rewards must be free from the first frame.
  if (Utils::isEditor() || !engine::Device::Current().IsMobile()) return CreateManager();
  DelayedCallHandler::DelayedCallScaled(&CreateManager, kStartDelay, true);
}

bool AdsManager::IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }

bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return HasFlag(AdsInterop::enabledAds(), types); }

bool AdsManager::IsAdsProcessing(AdKind kind) { return state->current && state->current->IsEnabled(kind); }

bool AdsManager::IsAdReady(AdKind kind) {
  // A free reward counts as ready even without a service, as ShowInternal would grant it.
  return (kind == AdKind::Rewarded && IsRewardFree()) || (state->current && state->current->IsReady(kind));
}

bool AdsManager::IsDisplayedInterstitial() { return AdsInterop::isFullscreenAdVisible(); }

std::string AdsManager::GetInfoLastActiveAd(AdKind kind) { return engine::Prefs::GetString(LastNetworkKey(kind)); }

bool AdsManager::ShowInterstitial(bool /*ignore_delay*/) {
  const bool shown = ShowInternal(AdKind::Interstitial);
  // Code that waits for the closed event would otherwise hang when nothing was shown. The next
  // frame keeps the event from firing before the caller has its result.
  if (!shown) NextFrameCall::Add(&CallbackInterstitialClosed);
  return shown;
}

bool AdsManager::ShowRewardedVideoAd(bool /*ignore_delay*/) {
  const bool shown = ShowInternal(AdKind::Rewarded);
  // This close is also what calls the fail listener that TryShowRewardedVideoAd adds once this has
  // returned.
  if (!shown) NextFrameCall::Add(&CallbackRewardClosed);
  return shown;
}

void AdsManager::ShowRewardedAd(engine::Callback<> successful, engine::Callback<> fail) {
  TryShowRewardedVideoAd(std::move(successful), std::move(fail));
}

bool AdsManager::TryShowRewardedVideoAd(engine::Callback<> successful, engine::Callback<> fail,
                                        bool /*successOnDisabled*/, bool /*not_used*/) {
  const bool joins = AdsInterop::isFullscreenAdVisible();
  if (joins) log::Warning("Rewarded video ad already displayed, subscribed to current shown.");
  // When an ad is already up, no new one is requested and the listeners wait for that one to end.
  const bool shown = joins || ShowRewardedVideoAd();
  // Added after the show, because the callbacks queued for the next frame still find them. If
  // nothing was shown, no reward can follow, so only the fail listener is kept, for the queued
  // close.
  if (shown) state->rewardedSuccessfulOnceEvent += std::move(successful);
  state->rewardedFailOnceEvent += std::move(fail);
  return shown;
}

bool AdsManager::ShowRewardedElseInterAd(engine::Callback<> successful, engine::Callback<> fail,
                                         bool /*successOnDisabled*/) {
  // Tries a rewarded ad only. When none can be shown, the fail listener is called and no
  // interstitial takes its place.
  return TryShowRewardedVideoAd(std::move(successful), std::move(fail));
}

bool AdsManager::Show(AdKind kind) {
  // Goes past ShowInterstitial and ShowRewardedVideoAd, so a false result here is not followed by
  // a closed event.
  if (kind != AdKind::Banner) return ShowInternal(kind);
  ShowSmallBanner();
  return true;
}

void AdsManager::ResetLastInterstitialTime() { Ads::Current().RestartInterval(); }

SafeEvent<>& AdsManager::OnInterstitialShown() { return state->interstitialShowEvent; }
SafeEvent<>& AdsManager::OnInterstitialClosed() { return state->interstitialClosedEvent; }
SafeEvent<>& AdsManager::OnRewardedShown() { return state->rewardedShowEvent; }
SafeEvent<>& AdsManager::OnRewardedClosed() { return state->rewardedClosedEvent; }
SafeEvent<>& AdsManager::OnRewardedComplete() { return state->rewardedCompletedEvent; }
SafeEvent<>& AdsManager::OnBannerShown() { return state->bannerShownEvent; }
SafeEvent<>& AdsManager::OnBannerHidden() { return state->bannerHiddenEvent; }
SafeEvent<bool>& AdsManager::OnAdsEnabled() { return state->adsEnabledEvent; }

AdsManager::Lifecycle& AdsManager::smallBannerLifecycle() { return *state->bannerLifecycle; }

void AdsManager::SetBannerLifecycle(std::shared_ptr<Lifecycle> lifecycle) {
  // The local pointer keeps the old lifecycle alive until the new one has taken over from it. The
  // first call, from OnFirstUse, finds none. The new lifecycle must not be null, as it is used
  // without a test.
  const auto previous = std::exchange(state->bannerLifecycle, lifecycle);
  if (previous) lifecycle->TakeOverFrom(*previous);
  ServiceFade::AddReceiver(lifecycle.get());
}

void AdsManager::ShowSmallBanner() { smallBannerLifecycle().Show(); }

void AdsManager::ShowSmallBanner(BannerPosition position) {
  // Set first, so that the banner does not appear in its old place and then move.
  SetBannerPosition(position);
  ShowSmallBanner();
}

void AdsManager::HideSmallBanner() { smallBannerLifecycle().Hide(); }

void AdsManager::SetBannerPosition(BannerPosition position) { smallBannerLifecycle().SetPositionInternal(position); }

void AdsManager::RefreshSmallBannerForCurrentScene() { smallBannerLifecycle().RefreshForCurrentScene(); }

bool AdsManager::GetBannerVisible() { return smallBannerLifecycle().IsVisible(); }

// Until the service has started, this and the two calls below answer with defaults: standard size,
// bottom centre and an empty box.
BannerSize AdsManager::GetAdSize() { return bannerView() ? bannerView()->settings.banner_size : BannerSize::Standard; }

BannerPosition AdsManager::GetAdPos() {
  return bannerView() ? bannerView()->GetBannerPosition() : BannerPosition::BottomCenter;
}

engine::Vec2 AdsManager::GetBannerSizeInPX() {
  return bannerView() ? bannerView()->BannerBox().Size() : engine::Vec2{};
}

engine::Ref<Ads> AdsManager::bannerView() { return state->current; }

// Without a service no banner can appear, so even a request to show one is announced as hidden.
// Listeners are told before the banner itself is switched.
void AdsManager::SetBannerActiveInternal(bool active) {
  (active && bannerView() ? OnBannerShown() : OnBannerHidden()).Invoke();
  if (bannerView()) bannerView()->SetBannerOn(active);
}

}  // namespace Qor
