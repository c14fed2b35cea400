#include "engine/device/services/ads.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/phase.h"
#include "engine/core/prefs.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "engine/device/device.h"
#include "engine/device/services/stand_in_screen.h"

namespace engine {
namespace {

constexpr double kRetrySeconds = 5;
constexpr double kDollarsPerImpression = 0.01;
constexpr std::string_view kImpressionsKey = "stand-in ad impressions";

/// Banners keep these sizes on a screen of the design size.
constexpr Vec2 kStandardBanner{400, 64}, kWideBanner{580, 72};

PerRun<Ads> ads;

/// The corner or edge, as shares of the screen.
Vec2 AnchorOf(BannerPosition position) {
  constexpr float kAcross[] = {0.5f, 0, 1};
  const int index = static_cast<int>(position);
  // Relies on the enumerators' order: three at the top, then three at the bottom, each as centre,
  // left, right. Index 4 gives 4 % 3 = 1, so 0 across and 0 up, the bottom left corner.
  return {kAcross[index % 3], index < 3 ? 1 : 0};
}

}  // namespace

Ads& Ads::Current() { return *ads; }

Ads::Ads() : StandIn("ad service") { OnPhase(Phase::Device) += {this, &Ads::Step}; }

AdKinds Ads::OfferedKinds() const {
  const AdKinds everywhere = AdKindBit(AdKind::Banner) | AdKindBit(AdKind::Interstitial);
  return Device::Current().IsMobile() ? everywhere | AdKindBit(AdKind::Rewarded) : everywhere;
}

void Ads::Start(AdKinds kinds) {
  ThrowIfMissing();
  // Replaces the earlier choice. Kinds that this platform does not offer are dropped without an
  // error.
  enabled_ = kinds & OfferedKinds();
}

void Ads::SetEnabled(AdKind kind, bool enabled) {
  // Switching on is limited to the offered kinds, while switching off works for any.
  enabled_ = enabled ? enabled_ | (AdKindBit(kind) & OfferedKinds()) : enabled_ & ~AdKindBit(kind);
}

bool Ads::IsReady(AdKind kind) const {
  const auto supply = supplies_.find(kind);
  if (!IsEnabled(kind) || supply == supplies_.end() || !supply->second.loaded) return false;
  // Interstitials must also keep their distance in time. Until the interval is first started there
  // is no wait.
  return kind != AdKind::Interstitial || !interval_start_ ||
         clock::PreciseRealTime() - *interval_start_ >= settings.interstitial_interval;
}

void Ads::RestartInterval() { interval_start_ = clock::PreciseRealTime(); }

void Ads::Show(AdKind kind) {
  // Problems come back through `on_show_failed`, not from this call.
  Answer(Thread::Main, {this, [=, this] { Open(kind); }});
}

void Ads::SetBannerPosition(BannerPosition position) {
  // Any other value leaves the old position in place, since AnchorOf uses the number as an index.
  if (position >= BannerPosition::TopCenter && position <= BannerPosition::BottomRight) banner_position_ = position;
}

Box Ads::BannerBox() const {
  const Vec2 size = (settings.banner_size == BannerSize::Wide ? kWideBanner : kStandardBanner) *
                    screen::ScaleToShow(screen::kDesignSize);
  const Box safe = Device::Current().SafeArea();
  // The anchor shares out the space that the banner leaves free. In a safe area 1000 wide, a
  // banner of 400 leaves 600, so a share of 0.5 puts it 300 from the left and a share of 1 flush
  // right.
  const Vec2 corner = safe.min + (safe.Size() - size) * AnchorOf(banner_position_);
  return {corner, corner + size};
}

void Ads::OpenDebugger(std::size_t manager) const {
  for (const AdKind kind : ValuesOf<AdKind>()) {
    // An interstitial that is loaded but still within its interval is listed as "not ready".
    const std::string_view state = !IsEnabled(kind) ? "off" : IsReady(kind) ? "ready" : "not ready";
    log::Info("{}: {} is {}", settings.manager_ids.at(manager), NameOf(kind), state);
  }
}

void Ads::CheckSetUp() const {
  if (!CanReachServer()) return log::Warning("{} cannot reach their server", kName);
  log::Info("{} are set up correctly", kName);
}

void Ads::Step() {
  // Comes first, so that in the same step the closed kind can be restocked and the banner can
  // return.
  NoticeClosing();
  for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
    // The kind on screen is not restocked until it closes. Off mobile platforms nothing is loaded,
    // so there even an enabled kind gets no new stock.
    if (IsEnabled(kind) && showing_ != kind && Device::Current().IsMobile()) Load(kind);
  }
  StepBanner();
}

void Ads::Load(AdKind kind) {
  Supply& supply = supplies_[kind];
  if (supply.loaded || clock::PreciseRealTime() < supply.next_load) return;
  // Set before the request, because Step comes by every frame and would otherwise ask again while
  // an answer is pending. It also spaces out the attempts after a failure.
  supply.next_load = clock::PreciseRealTime() + kRetrySeconds;
  Answer(Thread::Main, {this, [this, kind] {
                          if (CanReachServer()) {
                            // Replaces the whole entry, which puts `next_load` back to its
                            // default. This happens before the event, so a handler already finds
                            // the ad in stock.
                            supplies_[kind] = {.loaded = true};
                            on_loaded.RaiseGuarded("an ad's loading", kind);
                          } else {
                            const std::string why = Device::Current().IsOnline() ? "No ad to be had" : "No network";
                            on_load_failed.RaiseGuarded("an ad's failure to load", kind, why);
                          }
                        }});
}

void Ads::StepBanner() {
  const bool visible = banner_on_ && IsReady(AdKind::Banner) && !showing_;
  if (visible && !banner_) {
    banner_ = StandInScreen::Open("device/banner");
    // Switching the kind off keeps a screen that cannot be opened from being tried again every
    // frame.
    if (!banner_) return SetEnabled(AdKind::Banner, false);
    ReportClicks(*banner_, AdKind::Banner);
  }
  if (!banner_) return;
  banner_->GetObject().SetActive(visible);
  // A hidden banner is kept for later, and its refresh time stands still.
  if (!visible) return;

  const Box box = BannerBox();
  const Vec2 whole(screen::Size());
  banner_->GetObject().Child(0)->Get<ui::Rect>()->SetAnchors(box.min / whole, box.max / whole);

  until_banner_refresh_ -= clock::RealDelta();
  if (until_banner_refresh_ > 0) return;
  // Each refresh counts as a new impression. Without a positive interval the wait is infinite, so
  // no further one follows.
  until_banner_refresh_ =
      settings.banner_refresh_interval > 0 ? static_cast<float>(settings.banner_refresh_interval) : INFINITY;
  CountImpression(AdKind::Banner);
}

void Ads::Open(AdKind kind) {
  if (showing_) return FailToShow(kind, "Another ad is on screen");
  // The exchange is reached only for an enabled full-screen kind and takes the ad out of stock.
  // The ad is spent even if its screen then fails to open.
  if (kind == AdKind::Banner || !IsEnabled(kind) || !std::exchange(supplies_[kind].loaded, false)) {
    return FailToShow(kind, "Not ready");
  }
  if (health == ServiceHealth::Working) {
    screen_ = StandInScreen::Open(kind == AdKind::Rewarded ? "device/rewarded" : "device/interstitial");
  }
  // Covers both a service that is not working and a screen that did not open. `screen_` holds no
  // earlier ad here, since `showing_` is cleared only after that screen is gone.
  if (!screen_) return FailToShow(kind, "The ad could not be played");

  showing_ = kind;
  ReportClicks(*screen_, kind);
  if (kind == AdKind::Rewarded) {
    screen_->SetTimer(kRewardSeconds);
    // Only remembers the reward; NoticeClosing hands it out. An ad closed before its time is up
    // earns nothing.
    screen_->on_time_up += {this, [this] { reward_earned_ = true; }};
  }
  CountImpression(kind);
}

void Ads::FailToShow(AdKind kind, const std::string& why) { on_show_failed.RaiseGuarded("an ad's failure", kind, why); }

void Ads::NoticeClosing() {
  // The vanished screen is the only sign that an ad was closed.
  if (!showing_ || screen_) return;
  // Cleared before the events, so handlers no longer see an ad as showing. The interval starts at
  // the closing, which leaves out the time on screen, and a reward is announced before the
  // closing.
  const AdKind kind = *std::exchange(showing_, std::nullopt);
  if (kind == AdKind::Interstitial) RestartInterval();
  if (std::exchange(reward_earned_, false)) on_reward.RaiseGuarded("an ad's reward");
  on_closed.RaiseGuarded("an ad's closing", kind);
}

void Ads::ReportClicks(StandInScreen& screen, AdKind kind) {
  screen.on_tap += {this, [this, kind] { on_clicked.RaiseGuarded("a tap on an ad", kind); }};
}

void Ads::CountImpression(AdKind kind) {
  // One stored count serves all kinds. Clamping first turns a stored -5 into 1 and keeps a huge
  // value from overflowing. A stored 2 gives a depth of 3 and an amount of 0.03.
  const int depth = Clamp(Prefs::GetInt(kImpressionsKey), 0, 1'000'000) + 1;
  Prefs::SetInt(kImpressionsKey, depth);
  on_impression.RaiseGuarded("an ad's impression", {kind, "StandIn", "kite", depth, depth * kDollarsPerImpression});
}

}  // namespace engine
