/*
 * Runs a map of places, each with buttons for its games. The first frame moves the zone on if its
 * games are done, sets up the places and marks them; Show then fills a place with pooled buttons,
 * and HideButtons or SailTo stops the taps. Most static calls go through the instance claimed in
 * OnWake, so they need a living map. Progress is kept in zone_progress, where NextState records a
 * game and the next first frame finds it.
 */
#include "game/laboratory/island_map/map_controller.h"

#include "engine/core/clock.h"
#include "engine/tween/placement.h"
#include "framework/core/utils.h"
#include "game/laboratory/buffer.h"
#include "game/laboratory/island_map/map_game_button.h"
#include "game/laboratory/zone_progress.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;
using Qor::AudioController;
using Qor::StreamGroup;

namespace {

constexpr float kSailInSeconds = 6;
constexpr float kBusySeconds = 1;
constexpr float kPopSeconds = 0.8f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kPulseSpeed = 0.5f;  // of scale, a second
constexpr float kPulseScale = 1.2f;
constexpr float kPauseAfterVoice = 0.5f;
constexpr std::array kDepartureVoices{"pb-25", "pb-26"};

struct Visits {
  bool firstStart = false;  // the map has been seen in this run
};
PerRun<Visits> visits;

}  // namespace

void MapController::Describe(Fields<MapController>& fields) {
  fields.Add("m_Ship", &MapController::m_Ship);
  fields.Add("m_ShipMovePosition", &MapController::m_ShipMovePosition);
  fields.Required("m_MapObjects", &MapController::m_MapObjects);
}

void MapController::OnFirstFrame() {
  m_WarningPool = PoolManager::GetPoolByName("Warning");
  m_MapButtonPool = PoolManager::GetPoolByName("MapButton");
  // The zone moves on first, so that InitZone gets the new one.
  InitZone(MoveOnIfZoneIsFinished());

  if (m_Ship) BringShipIn();
  for (int id = 0; id < std::ssize(m_MapObjects); ++id) ActivateMapObject(id);
  AudioController::PlaySound({"pb-15", "pb-16"}, StreamGroup::VOICE);
  m_IsEnabled = true;
  // Set after BringShipIn, which reads it to tell the first visit from later ones.
  visits->firstStart = true;

  if (zone_progress::CurrentZone() >= zone_progress::kLastZone) zone_progress::OpenEverything();
}

int MapController::MoveOnIfZoneIsFinished() const {
  const int zone = zone_progress::CurrentZone();
  // Past the last place there are no games to compare, and at() would throw.
  if (zone >= std::ssize(m_MapObjects)) return zone;
  // With three games allowed, two finished keep the zone and the third opens the next, whose count
  // starts at 0. A place without games counts as finished at once.
  if (zone_progress::FinishedGames(zone) < std::ssize(m_MapObjects.at(zone)->AllowedGames())) return zone;
  zone_progress::SetCurrentZone(zone + 1);
  zone_progress::SetFinishedGames(zone + 1, 0);
  return zone + 1;
}

void MapController::InitZone(int zone) const {
  if (zone < std::ssize(m_MapObjects)) return m_MapObjects.at(zone)->Init();
  // Beyond the last zone every place is set up, not just one.
  for (const Ref<MapObject>& place : m_MapObjects) place->Init();
}

void MapController::BringShipIn() const {
  // The ship sails in once per run; on later visits it is put straight at its berth.
  if (visits->firstStart) return m_Ship->SetPosition(m_ShipMovePosition);
  tween::MoveTo(m_Ship, m_ShipMovePosition, kSailInSeconds).Ease(Ease::OutCubic);
}

void MapController::ActivateMapObject(int id) {
  const Ref<Object> marker = m_WarningPool->GetPooledObject();
  // When the pool has run out, the place gets no marker and is not enabled here.
  if (!marker) return;
  MapObject& place = *m_MapObjects.at(id);
  marker->SetPosition(place.GetObject().Position());
  marker->SetActive(true);
  place.SetIsEnabled(true);
}

void MapController::Show(MapObject& mapObject, int objectId, int state) {
  MapController& map = *instance;
  map.m_SelectedMapObject = &mapObject;
  map.m_IsBusy = true;
  // The exchange empties the list before PopButton fills it again, so buttons of the last place do
  // not linger in it.
  for (const Ref<Object>& button : std::exchange(map.m_SelectedButtons, {})) button->SetActive(false);
  for (int game = 0; game < std::ssize(mapObject.AllowedGames()); ++game) map.PopButton(game, objectId, state);
  // One second outlasts the 0.8 s of popping, so the map is busy until the buttons have their full
  // size.
  tween::AfterGameTime(kBusySeconds, {&map, [&map] { map.m_IsBusy = false; }});
}

void MapController::PopButton(int game, int zone, int finished_games) {
  const Ref<Object> object = m_MapButtonPool->GetPooledObject();
  object->SetParent(&m_SelectedMapObject->GetObject());
  MapGameButton& button = *object->Get<MapGameButton>();
  // With two games finished, buttons 0 to 2 can be pressed, button 2 pulses and the rest are
  // locked.
  button.SetInteractable(game <= finished_games);
  if (game == finished_games) {
    // The old pulse is stopped first, so that only one button pulses. The flag must be true by the
    // time the new one runs, or its loop ends at once.
    m_PingPongCoroutine.Stop();
    m_EnableActiveObject = true;
    m_PingPongCoroutine = Start(Pulse(object));
  }
  button.Init(m_SelectedMapObject->AllowedGames()[game], game, zone);
  button.InitColor();

  object->SetActive(true);
  object->SetLocalScale(0);
  tween::ScaleTo(object, 1, kPopSeconds).Ease(Ease::OutBack);
  m_SelectedButtons.push_back(object);
}

Routine MapController::Pulse(Ref<Object> button) {
  float direction = 1;
  while (m_EnableActiveObject) {
    // Scaled by the frame time, so the rise from 1 to 1.2 takes about 0.4 s at any frame rate.
    button->SetLocalScale(button->LocalScale() + direction * kPulseSpeed * clock::Delta());
    // Each limit sets the direction outright, so a step that overshoots is turned back by the
    // next.
    if (button->LocalScale().x > kPulseScale) direction = -1;
    if (button->LocalScale().x < 1) direction = 1;
    co_await NextFrame{};
  }
}

void MapController::HideButtons() {
  SetIsEnabled(false);
  for (const Ref<Object>& button : instance->m_SelectedButtons) {
    tween::ScaleTo(button, 0, kShrinkSeconds).Ease(Ease::InCirc).OnComplete(button, [button] {
      // Deactivated only after shrinking. The list keeps these buttons until the next Show.
      button->SetActive(false);
    });
  }
}

void MapController::SailTo(Qor::Scenes game) {
  SetIsEnabled(false);
  const float voice = AudioController::PlaySound(Qor::Utils::GetRandomElement(kDepartureVoices), StreamGroup::VOICE);
  // A voice of 2 s puts the change of scene 2.5 s after the tap.
  tween::AfterGameTime(voice + kPauseAfterVoice, {&*instance, [game] { Qor::GoOnTo(game); }});
}

void MapController::NextState(int levelObjectId, int levelId) {
  // -1 stands for no game, and nothing is recorded.
  if (levelId == -1) return;
  // Only the next game in line counts: with two finished, game 2 makes it three, while game 0
  // changes nothing.
  if (levelId == zone_progress::FinishedGames(levelObjectId))
    zone_progress::SetFinishedGames(levelObjectId, levelId + 1);
  // Goes up on replays too, unlike the zone's counter.
  Qor::BufferManager::SetVar(Buffer::Vars::RateMeValue, Qor::BufferManager::GetVar<int>(Buffer::Vars::RateMeValue) + 1);
}

}  // namespace Deepmora
