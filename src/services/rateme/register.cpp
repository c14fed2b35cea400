/*
 * Makes the rating components known to the engine and adds the module's entries to the hidden
 * menu.
 */
#include "services/rateme/register.h"

#include "framework/core/hidden_menu_extension.h"
#include "services/rateme/rata_me_base_offer.h"
#include "services/rateme/rate_me_module.h"
#include "services/rateme/rate_me_widgets.h"

namespace RateMePlugin {

void RegisterRateMe(engine::Registry& registry) {
  using Qor::Utility::HiddenMenuExtensions;
  registry.Add<CloseButton, PanelScript, RateButtonScript, StarScript, TextScript>();
  HiddenMenuExtensions::AddBuildInfo("RataMeBaseOffer.AddRateMeInfoToHiddenMenu",
                                     &RataMeBaseOffer::AddRateMeInfoToHiddenMenu);
  // Opens the review without the dialog, so no count changes and `on_close` is not raised.
  HiddenMenuExtensions::RateApp() = &RateMeModule::RateApplication;
}

}  // namespace RateMePlugin
