/*
 * Builds a page of test controls from the top down, with `height_` as the cursor, and then lets
 * events write the results into its texts. The buttons and toggles call `AdsManager` and ignore
 * its answers: what happened is learned from the manager's events and from the service's. Both
 * handlers and controls find their texts through `adFormats`, which holds one entry for each ad
 * kind. An opening has to be paired with a closing, because the page sets the service's
 * interstitial interval to 0 and `OnClosedMenu` puts it back.
 */
#include "services/ads/hidden_menu_ads_extension.h"

#include "framework/core/delayed_call_handler.h"
#include "framework/core/qor_debug.h"

namespace Qor::ADS {
namespace {

using engine::Ads;
using enum BannerPosition;

constexpr float kRowHeight = 75, kLineHeight = 32, kGapAfterScope = 10;
/// The share of the screen's height that is kept free for the banner.
constexpr float kBannerBand = 0.17f;
constexpr engine::Color kFieldColor{190 / 255.f, 200 / 255.f, 200 / 255.f, 1};

// Relies on the order of the enum: the top positions end with `TopRight`, and the bottom ones
// follow.
bool IsBannerDown() { return AdsManager::GetAdPos() > TopRight; }

/// The same side of the other edge.
BannerPosition Flipped(BannerPosition position) {
  // The sides come in the same order at both edges, so partners lie three apart: `TopRight` plus 3
  // is `BottomRight`, and minus 3 leads back.
  return static_cast<BannerPosition>(static_cast<int>(position) + (position > TopRight ? -3 : 3));
}

engine::Ref<engine::ui::Text> AddStatusText(CanvasConstructor::Parent row) {
  const auto text = CanvasConstructor::AddText(row, engine::Vec2{0}, engine::Vec2{1});
  text->color = engine::kWhite;
  return text;
}

void ToggleDebugMode(CanvasConstructor::ChangeToggle&, bool on) {
  // Two separate switches: the game's own log channel, and the service's debug mode.
  QorDebugExtensions::SetEnabled(QorDebug::ADS, on);
  Ads::Current().settings.debug_mode = on;
}

void ToggleBanner(CanvasConstructor::ChangeToggle&, bool on) {
  // Nothing is called when the banner is already in the wanted state, since either call would
  // overrule the policy until the next fade.
  if (on != AdsManager::GetBannerVisible()) on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

}  // namespace

void HiddenMenuAdsExtension::AdFormat::OnShown() {
  adStatus->text = "Visible";
  // Otherwise a reward earned in an earlier show would count for this one.
  completeCalled = false;
}

void HiddenMenuAdsExtension::AdFormat::RefreshLastNetwork() {
  const std::string network = AdsManager::GetInfoLastActiveAd(type);
  lastAdNetwork->SetValue("Last " + NameOf(type) + (network.empty() ? " information not found" : ": " + network));
}

void HiddenMenuAdsExtension::AddDebugModeToggle(Parent parent) {
  AddToggle(parent, "Debug Ads", Ads::Current().settings.debug_mode, &ToggleDebugMode);
}

void HiddenMenuAdsExtension::AddAdsInfo(std::string& infoBuilder) {
  const engine::AdSettings& settings = Ads::Current().settings;
  infoBuilder +=
      fmt::format("{}: <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
                  Ads::kName, Ads::kVersion, NameOf(settings.audience), settings.interstitial_interval,
                  settings.banner_refresh_interval, NameOf(settings.consent));
}

float HiddenMenuAdsExtension::OnCreateMenu(Parent parent, float contentHeight) {
  *instance = Make<HiddenMenuAdsExtension>(parent->Get<engine::ui::Rect>());
  return (*instance)->OnCreateMenuInstance(contentHeight);
}

void HiddenMenuAdsExtension::OnClosedMenu() {
  // Emptied before the work, so that a second closing finds no page and returns.
  const engine::Ref<HiddenMenuAdsExtension> page = std::exchange(*instance, nullptr);
  if (!page) return;
  Ads::Current().settings.interstitial_interval = page->interstiitalInterval;
  AdsManager::ResetLastInterstitialTime();
  // Ends whatever the page's banner controls have overruled. The call is bound to no page, so it
  // can run after the page is destroyed.
  DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, 1, true);
  page->baseObject->Destroy();  // which ends all its listening
}

// The answer is `contentHeight` plus 533: 32 for the title, 117 for each of the two full-screen
// kinds, 192 for the banner with its extra row, and 75 for the tools.
float HiddenMenuAdsExtension::OnCreateMenuInstance(float contentHeight) {
  RefreshParentViewForBannerPosition();
  AddText("- - - ADS - - -", baseObject, kLineHeight, contentHeight)->color = engine::kWhite;
  height_ = contentHeight + kLineHeight;
  for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) CreateFormatScope(kind);
  AddServiceToolsRow();

  // Until the page closes, `AddAdsInfo` reports this 0 as the interstitial delay.
  interstiitalInterval = std::exchange(adManager.settings.interstitial_interval, 0);
  // An ad loaded before the page opened raises no event for it, so readiness is asked for once
  // here.
  for (const AdFormat& format : adFormats) {
    if (adManager.IsReady(format.type)) format.adReadyInfo->text = "Ready";
  }
  // Listening comes last, because the handlers write into texts that the steps above create.
  ListenToService();
  ListenToManager();
  return height_;
}

CanvasConstructor::Parent HiddenMenuAdsExtension::AddRow() {
  const RectRef row = AddHorizontal(baseObject, kRowHeight, height_);
  // Moves the cursor on for whatever comes next: after a row at 132, the next thing starts at 207.
  height_ += kRowHeight;
  return &row->GetObject();
}

void HiddenMenuAdsExtension::CreateFormatScope(AdKind kind) {
  AdFormat& format = FormatOf(kind);
  // Needed before `RefreshLastNetwork` below, which asks by `type`; left at its default, it would
  // ask for the banner.
  format.type = kind;
  const Parent row = AddRow();
  AddShowControl(kind, row);
  format.adReadyInfo = AddStatusText(row);
  format.adStatus = AddStatusText(row);
  if (kind == AdKind::Banner) AddBannerPositionRow();

  // The line hangs from its parent's top edge, with downward as negative: a `height_` of 207
  // becomes -207.
  const RectRef line = AddObject("Last ad", baseObject, {0, 1, 1, 1}, {0, -height_, 0, kLineHeight}, 0.5f, 1);
  height_ += kLineHeight + kGapAfterScope;
  format.lastAdNetwork = AddInputField(&line->GetObject());
  format.lastAdNetwork->GetRect().Fill();
  format.lastAdNetwork->Face()->color = kFieldColor;
  format.lastAdNetwork->read_only = true;
  format.RefreshLastNetwork();
}

void HiddenMenuAdsExtension::AddShowControl(AdKind kind, Parent row) {
  switch (kind) {
    case AdKind::Banner:
      AddToggle(row, "Banner", AdsManager::GetBannerVisible(), &ToggleBanner);
      break;
    case AdKind::Interstitial:
      AddButton(row, "Interstitial", [] { AdsManager::ShowInterstitial(); });
      break;
    case AdKind::Rewarded:
      AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); });
      break;
  }
}

void HiddenMenuAdsExtension::AddBannerPositionRow() {
  const Parent row = AddRow();
  bannerDownToggle = AddToggle(row, "Ad Bot|Top", IsBannerDown(), {this, &HiddenMenuAdsExtension::FlipBanner});
  const auto add_side = [&](std::string label, BannerPosition top) {
    AddButton(row, std::move(label),
              {this, [=, this] { AdsManager::SetBannerPosition(bannerDownToggle->IsOn() ? Flipped(top) : top); }});
  };
  add_side("Ad Left", TopLeft);
  add_side("Ad Center", TopCenter);
  add_side("Ad Right", TopRight);
}

void HiddenMenuAdsExtension::AddServiceToolsRow() {
  const Parent row = AddRow();
  for (std::size_t index = 0; index < adManager.settings.manager_ids.size(); ++index) {
    // `index` is copied, so that each button opens its own debugger.
    AddButton(row, fmt::format("Open Debugger {}", index), {this, [=, this] { adManager.OpenDebugger(index); }});
  }
  AddButton(row, "ValidateAd", {&adManager, &Ads::CheckSetUp});
}

void HiddenMenuAdsExtension::ListenToService() {
  using Error = const std::string&;
  adManager.on_loaded += {this, [this](AdKind kind) { FormatOf(kind).adReadyInfo->text = "Ready"; }};
  adManager.on_load_failed +=
      {this, [this](AdKind kind, Error error) { FormatOf(kind).adReadyInfo->text = "Failed: " + error; }};
  adManager.on_show_failed +=
      {this, [this](AdKind kind, Error error) { FormatOf(kind).adStatus->text = "Show failed: " + error; }};
  adManager.on_clicked += {this, [this](AdKind kind) {
                             if (kind != AdKind::Banner) FormatOf(kind).adStatus->text = "Clicked";
                           }};
  // A banner can change its ad while it stays up, so its network is read again on an impression
  // and not on the shown event.
  adManager.on_impression += {this, [this](const engine::AdImpression& impression) {
                                if (impression.kind != AdKind::Banner) return;
                                FormatOf(AdKind::Banner).OnShown();
                                FormatOf(AdKind::Banner).RefreshLastNetwork();
                              }};
}

void HiddenMenuAdsExtension::ListenToManager() {
  // This and the two references below lead into `adFormats`, so the handlers may capture them by
  // reference and use them after this call. A local value captured in that way would dangle.
  AdFormat& banner = FormatOf(AdKind::Banner);
  AdsManager::OnBannerShown() += {this, [&] { banner.OnShown(); }};
  AdsManager::OnBannerHidden() += {this, [&] { banner.adStatus->text = "Completed"; }};

  AdFormat& interstitial = FormatOf(AdKind::Interstitial);
  AdsManager::OnInterstitialShown() += {this, [&] { interstitial.OnShown(); }};
  AdsManager::OnInterstitialClosed() += {this, [&] {
                                           interstitial.adStatus->text = "Completed";
                                           interstitial.RefreshLastNetwork();
                                         }};

  AdFormat& rewarded = FormatOf(AdKind::Rewarded);
  AdsManager::OnRewardedShown() += {this, [&] { rewarded.OnShown(); }};
  AdsManager::OnRewardedComplete() += {this, [&] {
                                         rewarded.adStatus->text = "Completed";
                                         rewarded.completeCalled = true;
                                       }};
  // Depends on completion being reported before the closing: the status then runs "Visible",
  // "Completed", "Reward received". Without a completion it ends in "Reward failed".
  AdsManager::OnRewardedClosed() +=
      {this, [&] { rewarded.adStatus->text = rewarded.completeCalled ? "Reward received" : "Reward failed"; }};
}

void HiddenMenuAdsExtension::FlipBanner(ChangeToggle&, bool) {
  // Flips the position in force and keeps its side, whatever the toggle says. The view is
  // refreshed afterwards because it reads the new position.
  AdsManager::SetBannerPosition(Flipped(AdsManager::GetAdPos()));
  RefreshParentViewForBannerPosition();
}

void HiddenMenuAdsExtension::RefreshParentViewForBannerPosition() {
  const RectRef view = baseObject->Find("../..")->Get<engine::ui::Rect>();
  engine::Box anchors = view->Anchors();
  // With the banner at the bottom the view spans 0.17 to 1 of its parent's height, and with the
  // banner at the top 0 to 0.83.
  anchors.min.y = IsBannerDown() ? kBannerBand : 0;
  anchors.max.y = IsBannerDown() ? 1 : 1 - kBannerBand;
  view->SetAnchors(anchors);
}

}  // namespace Qor::ADS
