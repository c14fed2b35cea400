/*
 * Loads the places of the map and their games from scene fields, and turns a tap on a place into a
 * call to `MapController::Show`. The zone number is the value of the place's `MapObjectType`, and
 * it also keys the count of finished games. `Init` makes sure that this count exists before a tap
 * reads it.
 */
#include "game/laboratory/island_map/map_object.h"

#include "engine/core/log.h"
#include "framework/core/utils.h"
#include "game/laboratory/island_map/map_controller.h"
#include "game/laboratory/zone_progress.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;

void MapObject::Game::Describe(Fields<Game>& fields) {
  fields.Required("m_GameScene", &Game::m_GameScene);
  fields.Required("m_Icon", &Game::m_Icon);
  fields.Add("m_Sound", &Game::m_Sound);
  fields.Add("m_Position", &Game::m_Position);
}

void MapObject::Describe(Fields<MapObject>& fields) {
  fields.Required("m_ObjectType", &MapObject::m_ObjectType);
  fields.Add("m_SpriteSize", &MapObject::m_SpriteSize);
  fields.Add("m_TitleKey", &MapObject::m_TitleKey);
  fields.Add("m_Sound", &MapObject::m_Sound);
  fields.Required("m_AllowedGames", &MapObject::m_AllowedGames);
}

void MapObject::SetIsEnabled(bool enabled) {
  m_IsEnabled = enabled;
  // The collider is fetched in `OnLoaded`, so this must not be called earlier.
  m_Collider->SetEnabled(enabled);
}

void MapObject::OnPointerClick(const ui::Pointer&) {
  // The sound and the log line come even when the tap is then ignored.
  Qor::AudioController::PlaySound("Button - Click");
  log::Info("{}", Label());
  if (!MapController::IsEnabled() || MapController::IsBusy() || MapController::SelectedMapObject() == Ref(this)) return;
  const int zone = static_cast<int>(m_ObjectType);
  MapController::Show(*this, zone, zone_progress::FinishedGames(zone));
}

void MapObject::Init() {
  GetObject().SetActive(true);
  const int zone = static_cast<int>(m_ObjectType);
  // Only a missing counter is set to 0, so the progress of earlier visits is kept.
  if (!zone_progress::HasCounter(zone)) zone_progress::SetFinishedGames(zone, 0);
}

void MapObjectShip::Describe(Fields<MapObjectShip>& fields) {
  fields.Inherit<MapObject>();
  fields.Required("m_RandomPositions", &MapObjectShip::m_RandomPositions);
}

void MapObjectShip::Init() {
  MapObject::Init();
  GetObject().SetPosition(Vec3(Qor::Utils::GetRandomElement(m_RandomPositions), 0));
}

}  // namespace Deepmora
