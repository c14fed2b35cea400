#pragma once

#include <array>
#include <string>

#include "engine/core/run.h"
#include "framework/ui/canvas_constructor.h"
#include "services/ads/ads_manager.h"

namespace Qor::ADS {

/// The tester menu's ads page. While it is open, interstitials keep no interval.
class HiddenMenuAdsExtension final : public CanvasConstructor {
 public:
  static void AddDebugModeToggle(Parent parent);
  static void AddAdsInfo(std::string& infoBuilder);
  /// Builds below `contentHeight`, and answers with the new height.
  static float OnCreateMenu(Parent parent, float contentHeight);
  static void OnClosedMenu();

  explicit HiddenMenuAdsExtension(RectRef contentRect) : CanvasConstructor("Ads", contentRect) {}

 private:
  /// What the page tells about one kind.
  struct AdFormat {
    void OnShown();
    void RefreshLastNetwork();

    AdKind type = AdKind::Banner;
    bool completeCalled = false;  // the reward has been earned in the current show
    engine::Ref<engine::ui::Text> adStatus;
    engine::Ref<engine::ui::Text> adReadyInfo;
    engine::Ref<engine::ui::InputField> lastAdNetwork;
  };

  /// The page while the menu is open. Made by code, not by a scene, so its maker keeps it.
  static inline engine::PerRun<engine::Ref<HiddenMenuAdsExtension>> instance;

  AdFormat& FormatOf(AdKind kind) { return adFormats.at(static_cast<std::size_t>(kind)); }

  float OnCreateMenuInstance(float contentHeight);
  Parent AddRow();
  void CreateFormatScope(AdKind kind);
  void AddShowControl(AdKind kind, Parent row);
  void AddBannerPositionRow();
  void AddServiceToolsRow();
  void ListenToService();
  void ListenToManager();

  void FlipBanner(ChangeToggle&, bool);
  void RefreshParentViewForBannerPosition();

  engine::Ads& adManager = engine::Ads::Current();
  engine::Ref<engine::ui::Toggle> bannerDownToggle;
  std::array<AdFormat, 3> adFormats;
  int interstiitalInterval = 0;  // the service's own, to be put back
  float height_ = 0;             // of the content so far
};

}  // namespace Qor::ADS
