/*
 * Puts a fade around the base manager's opening and closing. For the station, opening runs
 * FlyAway, then the fade, then the base OpenScene; closing fades first, then calls the base
 * CloseScene and starts FlyBack, which is handed ResumeFlight to turn movement on again. The
 * second manager fades in the same way but has no flights.
 */
#include "game/flight/frame/mini_game_manager_station.h"

#include "engine/scene/templates.h"
#include "game/flight/level/on_tap_checker.h"
#include "game/flight/level/player.h"
#include "game/flight/transport_manager.h"
#include "game/shell/scene_loader.h"

namespace QorStudio {
namespace {

void BehindFade(engine::Callback<> change) { Qor::SceneLoader::SimulateTransition(std::move(change), false); }

void ResumeFlight() { Player::SetEnableMovement(true); }

}  // namespace

void MiniGameManagerStation::Describe(engine::Fields<MiniGameManagerStation>& fields) {
  fields.Inherit<MiniGameManager>();
  fields.Required("m_LeftBorder", &MiniGameManagerStation::m_LeftBorder);
  fields.Required("m_StartPosition", &MiniGameManagerStation::m_StartPosition);
  fields.Required("m_AllPlayers", &MiniGameManagerStation::m_AllPlayers);
}

void MiniGameManagerStation::OnWake() {
  m_Player = engine::Instantiate(TransportManager::SelectedOf(m_AllPlayers).original, m_StartPosition->Parent());
  // The local position can be copied as it is because the aircraft was made under the marker's own
  // parent.
  m_Player->GetObject().SetLocalPosition(m_StartPosition->LocalPosition());
  // Set before SetActive, so the border is in place when the aircraft is switched on.
  m_Player->SetLeftBorder(m_LeftBorder);
  m_Player->GetObject().SetActive(true);
  engine::Object::Create("Tap checker")->Add<OnTapChecker>();
}

void MiniGameManagerStation::OpenScene() {
  m_Player->FlyAway({this, [this] { BehindFade({this, &MiniGameManagerStation::ShowStation}); }});
}

void MiniGameManagerStation::ShowStation() {
  MiniGameManager::OpenScene();
  // Cleared only after the base call, so the mini-game's Open runs before the count drops to zero.
  Player::SetBasketAnimalsCount(0);
}

void MiniGameManagerStation::CloseScene() { BehindFade({this, &MiniGameManagerStation::ShowFlight}); }

void MiniGameManagerStation::ShowFlight() {
  MiniGameManager::CloseScene();
  m_Player->FlyBack(&ResumeFlight);
}

void MiniGameManagerMain::Describe(engine::Fields<MiniGameManagerMain>& fields) {
  fields.Inherit<MiniGameManager>();
  fields.Add("m_Player", &MiniGameManagerMain::m_Player);
}

void MiniGameManagerMain::OpenScene() {
  // The qualified name picks the base version; a plain OpenScene() would call this override again
  // and start another fade.
  BehindFade({this, [this] { MiniGameManager::OpenScene(); }});
}

void MiniGameManagerMain::CloseScene() {
  const auto show_flight = [this] {
    MiniGameManager::CloseScene();
    // There is no flight back to wait for, so movement returns as soon as the scene is switched.
    ResumeFlight();
  };
  BehindFade({this, show_flight});
}

}  // namespace QorStudio
