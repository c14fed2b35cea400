#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/device/services/stand_in.h"

namespace engine {

class StandInScreen;

ENGINE_ENUM(AdKind, int, Banner, Interstitial, Rewarded);
ENGINE_ENUM(BannerPosition, int, TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined = 7);
ENGINE_ENUM(BannerSize, int, None, Standard, Wide);
ENGINE_ENUM(AdConsent, int, Undefined, Accepted, Denied);
ENGINE_ENUM(AdAudience, int, Undefined, Children, Adults);

/// A set of kinds: Banner is 1, Interstitial 2 and Rewarded 4.
using AdKinds = int;
constexpr AdKinds AdKindBit(AdKind kind) { return 1 << static_cast<int>(kind); }

struct AdImpression {
  AdKind kind = AdKind::Banner;
  std::string network;
  std::string creative_id;
  int depth = 0;                ///< impressions so far on this device, this one included
  double lifetime_revenue = 0;  ///< in US dollars
};

/// What the service may show when it has nothing else.
struct LastPageContent {
  std::string headline, adText, destinationURL, imageURL, iconURL;
};

struct AdSettings {
  /// Real seconds from `RestartInterval`, or from an interstitial's closing, until the next one is ready.
  int interstitial_interval = 30;
  /// Real seconds on screen after which the banner counts as a new impression.
  int banner_refresh_interval = 30;
  BannerSize banner_size = BannerSize::Standard;

  // A real service would act on these; the stand-in only keeps them.
  bool debug_mode = false;
  bool test_mode = false;
  bool muted = false;
  bool events_on_main_thread = true;
  bool collect_analytics = false;
  bool interstitials_when_video_pays_less = false;
  bool ads_on_return_to_app = false;
  AdConsent consent = AdConsent::Undefined;
  AdAudience audience = AdAudience::Children;
  std::vector<std::string> manager_ids{"stand-in"};
  std::map<std::string, std::string> extras;
  LastPageContent last_page;
};

/// The ad service. Only a mobile device that is online ever loads an ad. All events come on the main thread.
///
/// Its screens run in real time above all canvases and outlast scene loads. A robot finds them by name: "Ad Banner",
/// "Ad Screen" and the latter's button "Ad Close". A rewarded ad pays if it was watched for `kRewardSeconds`.
///
/// `Failing`: loads fail and are tried again, and an ad that was ready fails to show.
class Ads final : public StandIn {
 public:
  static constexpr std::string_view kName = "Stand-in ads";
  static constexpr std::string_view kVersion = "1.0";
  static constexpr float kRewardSeconds = 5;

  static Ads& Current();
  Ads();

  /// Never none. Off mobile it leaves out Rewarded, so that nothing is locked behind an ad.
  AdKinds OfferedKinds() const;
  /// Begins to load ads of these kinds.
  void Start(AdKinds kinds);

  bool IsEnabled(AdKind kind) const { return enabled_ & AdKindBit(kind); }
  void SetEnabled(AdKind kind, bool enabled);
  bool IsReady(AdKind kind) const;
  void RestartInterval();

  /// An interstitial or rewarded ad. It ends in exactly one of `on_closed` and `on_show_failed`.
  void Show(AdKind kind);

  /// While this is on, the banner is on screen whenever one is ready.
  void SetBannerOn(bool on) { banner_on_ = on; }
  bool IsBannerOn() const { return banner_on_; }
  /// `Undefined` changes nothing.
  void SetBannerPosition(BannerPosition position);
  BannerPosition GetBannerPosition() const { return banner_position_; }
  /// Where it is or would be: inside the safe area, in pixels from the bottom left.
  Box BannerBox() const;

  // Tools for testers, which answer in the log.
  /// What each kind is doing, for one of `settings.manager_ids`.
  void OpenDebugger(std::size_t manager) const;
  /// Whether the service can work on this device.
  void CheckSetUp() const;

  AdSettings settings;

  Event<AdKind> on_loaded;
  Event<AdKind, const std::string&> on_load_failed;
  /// A full-screen ad has opened, or the banner has first appeared or been refreshed.
  Event<const AdImpression&> on_impression;
  Event<AdKind, const std::string&> on_show_failed;
  Event<AdKind> on_clicked;
  /// Just before that ad's `on_closed`, so that what it pays for does not begin behind it.
  Event<> on_reward;
  Event<AdKind> on_closed;

 private:
  struct Supply {
    bool loaded = false;
    double next_load = 0;  // real time
  };

  void Step();
  void Load(AdKind kind);
  void StepBanner();
  void Open(AdKind kind);
  void FailToShow(AdKind kind, const std::string& why);
  void NoticeClosing();
  void ReportClicks(StandInScreen& screen, AdKind kind);
  void CountImpression(AdKind kind);

  AdKinds enabled_ = 0;
  std::map<AdKind, Supply> supplies_;
  std::optional<AdKind> showing_;
  Ref<StandInScreen> screen_;
  bool reward_earned_ = false;
  std::optional<double> interval_start_;

  bool banner_on_ = false;
  BannerPosition banner_position_ = BannerPosition::BottomCenter;
  float until_banner_refresh_ = 0;
  Ref<StandInScreen> banner_;
};

}  // namespace engine
