/*
 * Asks the ads manager anew each frame, so the image follows changes without an event.
 */
#include "game/flight/garage/video_mark.h"

#include "engine/ui/image.h"
#include "services/ads/ads_manager.h"

namespace AirGarage {

void VideoMark::OnFrame() {
  Get<engine::ui::Image>()->SetEnabled(Qor::AdsManager::IsAdsEnabled(Qor::ADS::AdTypeFlags::Rewarded));
}

}  // namespace AirGarage
