/*
 * A press on a transport card stores the card's number and leads to Play, either at once or by way
 * of a rewarded video. Play commits the stored number to TransportManager before it switches
 * scenes, so that the level finds its aircraft there. The same commit also answers the
 * set-transport event.
 */
#include "game/flight/garage/selected_transport_manager.h"

#include "game/flight/garage/events_manager.h"
#include "game/flight/transport_manager.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"
#include "services/ads/ads_manager.h"

namespace AirGarage {

using Transports = TransportManager::Transports;

void SelectedTransportManager::Describe(engine::Fields<SelectedTransportManager>& fields) {
  fields.Add("m_StandartButtonPlay", &SelectedTransportManager::m_StandartButtonPlay);
  fields.Operation("TapToTransport", &SelectedTransportManager::TapToTransport);
}

void SelectedTransportManager::OnWake() {
  // A manager that wakes later leaves the first one in place.
  if (!instance_) instance_.Claim(this);
}

void SelectedTransportManager::OnEnable() {
  Listen(EventsManager::OnSetTransport(), {this, &SelectedTransportManager::SetTransport});
}

void SelectedTransportManager::SetTransport() {
  TransportManager::SetSelectedTransport(static_cast<Transports>(selectedTransport));
}

void SelectedTransportManager::TapToTransport(int transport) {
  selectedTransport = transport;
  switch (static_cast<Transports>(transport)) {
    case Transports::HelicopterType1:
    case Transports::HelicopterType2:
      // Play takes no argument, so the card has to be stored before the video is asked for.
      Qor::AdsManager::TryShowRewardedVideoAd({this, &SelectedTransportManager::Play}, {}, /*successOnDisabled=*/true);
      break;
    case Transports::defaultType:
    case Transports::HelicopterType3:
    case Transports::HelicopterType4:
    case Transports::HelicopterType5:
      Play();
      break;
  }
}

void SelectedTransportManager::Play() {
  SetTransport();
  // A reference, so that the None below clears the stored level itself and not a copy. It is
  // cleared last because the switch still needs its value.
  Qor::Scenes& level = QorStudio::SelectedSkyvarroLevelParams::curentLevelScene();
  Qor::SceneLoader::SwitchToScene(level);
  level = Qor::Scenes::None;
}

}  // namespace AirGarage
