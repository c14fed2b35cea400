/*
 * Hooks the ads into the engine: two component types go into the registry, the manager is woken
 * after the first scene, and callbacks put the ads' toggle, build info and page into the hidden
 * menu.
 */
#include "services/ads/register.h"

#include "framework/core/hidden_menu_extension.h"
#include "services/ads/banner_listener.h"
#include "services/ads/hidden_menu_ads_extension.h"

namespace Qor {

void RegisterAds(engine::Registry& registry) {
  registry.Add<ADS::BannerListener, ADS::BannerPannelCollider>();
  registry.AfterFirstScene(&AdsManager::AwakeManager);

  using Menu = Utility::HiddenMenuExtensions;
  using Page = ADS::HiddenMenuAdsExtension;
  Menu::AddUtility("HiddenMenuAdsExtension.AddDebugModeToggle", &Page::AddDebugModeToggle);
  Menu::AddBuildInfo("HiddenMenuAdsExtension.AddAdsInfo", &Page::AddAdsInfo, 100);
  Menu::AddGUIBlock("HiddenMenuAdsExtension.OnCreateMenu", &Page::OnCreateMenu, -100);
  Menu::AddOnClosed("HiddenMenuAdsExtension.OnClosedMenu", &Page::OnClosedMenu);
}

}  // namespace Qor
