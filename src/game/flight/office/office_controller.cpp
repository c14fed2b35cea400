/*
 * Runs the briefing as a chain of timed steps. The first visit of a run begins with a welcome, and
 * later ones go straight to SelectLevel, which picks the level, raises the alarm and shortly after
 * turns on the news. The news sends the characters to their waypoints and then the pilot out,
 * whose arrival calls LoadLevel. LoadNextScene cuts the chain short at any point, so the steps it
 * shares with the timers are guarded against running twice.
 */
#include "game/flight/office/office_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/prefs.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "framework/core/utils.h"
#include "game/flight/office/office_character.h"
#include "game/flight/transport_manager.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

using engine::Rig;
using engine::tween::AfterRealTime;
using Qor::AudioController;
using Qor::StreamGroup;

constexpr std::string_view kLastPresenterKey = "LastTVCharacter";
constexpr float kTVVolume = 0.3f;
constexpr float kPauseAfterWelcome = 1;
constexpr float kAlarmBeforeNews = 0.5f;
// Counted from the moment the characters get their orders. They react for 1 second, so the pilot
// has 3 left before the exit begins, enough for a waypoint up to 10 units away at 0.3 seconds a
// unit.
constexpr float kNewsLength = 4;

}  // namespace

engine::PerRun<bool> OfficeController::m_FirstLoad;

void OfficeController::Level::Describe(engine::Fields<Level>& fields) {
  fields.Required("m_Scene", &Level::m_Scene);
  fields.Required("m_TVAnimation", &Level::m_TVAnimation);
}

void OfficeController::Describe(engine::Fields<OfficeController>& fields) {
  fields.Required("m_Alert", &OfficeController::m_Alert);
  fields.Required("m_Characters", &OfficeController::m_Characters);
  fields.Required("m_Levels", &OfficeController::m_Levels);
  fields.Required("m_TVAnimation", &OfficeController::m_TVAnimation);
  fields.Required("m_TVCharacterAnimation", &OfficeController::m_TVCharacterAnimation);
  fields.Operation("LoadNextScene", &OfficeController::LoadNextScene);
  fields.Operation("EnableAlert", &OfficeController::EnableAlert);
  fields.Operation("MoveExit", &OfficeController::MoveExit);
}

// Pilot() and Dispatcher() index the first two characters unchecked, and SelectLevel falls back on
// the first level, so both lists are checked here once.
void OfficeController::OnLoaded() {
  if (m_Characters.size() < 2 || m_Levels.empty()) throw std::invalid_argument("it needs two characters and a level");
}

void OfficeController::OnFirstFrame() {
  TransportManager::SetSelectedTransport(TransportManager::Transports::defaultType);
  m_TVAnimation->Play("Idle", Rig::kLoop);
  m_TVAudio.Stop();
  m_TVAudio = AudioController::Play("Televisor").Loop(true).Volume(kTVVolume).Start();
  Dispatcher().Type();
  // The exchange yields the old value, so only the first visit of a run sees false. The flag is
  // set before the welcome plays, and a welcome cut short is not repeated.
  if (std::exchange(*m_FirstLoad, true)) {
    SelectLevel();
  } else {
    Welcome();
  }
}

// Not limited to the tweens that this controller started.
void OfficeController::OnDestroy() { engine::tween::KillAll(); }

void OfficeController::Welcome() {
  const float length = AudioController::PlaySound({"p-4", "p-5"}, StreamGroup::VOICE);
  Dispatcher().Say();
  const auto raise_alarm = [this] {
    SelectLevel();
    Dispatcher().Silence();
  };
  // A welcome of 3 seconds brings the alarm after 4.
  AfterRealTime(length + kPauseAfterWelcome, {this, raise_alarm});
}

void OfficeController::SelectLevel() {
  // The welcome's timer may fire after LoadNextScene has already chosen. The second call must not
  // start the alarm and the news again.
  if (std::exchange(isGameLevelInit, true)) return;
  const auto chosen = std::ranges::find(m_Levels, SelectedLevel::selectedLevel(), &Level::Scene);
  // A level picked on the map that is not listed here gives way to the first in the list.
  m_CurrentLevel = chosen == m_Levels.end() ? m_Levels.front() : *chosen;
  m_TVAudio.Stop();
  EnableAlert();
  AfterRealTime(kAlarmBeforeNews, {this, &OfficeController::EnableTV});
}

void OfficeController::EnableAlert() {
  // Has a guard of its own, since it can also be called by name, apart from SelectLevel. A second
  // pass would start both loops again and lose the handles of the first.
  if (std::exchange(alerted_, true)) return;
  m_KolokolAudio = AudioController::Play("kolokol pozar").Loop(true).Start();
  m_SirenAudio = AudioController::Play("Serena").Loop(true).Start();
  m_Alert->Play("On", Rig::kLoop);
}

void OfficeController::EnableTV() {
  ChangePresenter();
  m_TVAnimation->Queue("On");
  m_TVAnimation->Queue("NewsLine", Rig::kLoop);
  m_CurrentLevel.TVAnimation()->SetActive(true);
  for (const engine::Ref<OfficeCharacter>& character : m_Characters) character->MoveToWaypoint();
  Announce("p-6");
  AfterRealTime(kNewsLength, {this, &OfficeController::MoveExit});
}

void OfficeController::ChangePresenter() {
  std::vector<std::string> skins = m_TVCharacterAnimation->SkinNames();
  if (skins.size() > 1) skins.erase(skins.begin());  // the default one
  // The size checks keep the list from running empty. Of default, A and B with A shown last, only
  // B is left; of default and A, A stays and is shown again.
  if (skins.size() > 1) std::erase(skins, engine::Prefs::GetString(kLastPresenterKey));
  const std::string skin = Qor::Utils::GetRandomElement(skins);
  engine::Prefs::SetString(kLastPresenterKey, skin);
  m_TVCharacterAnimation->SetSkin(skin);
}

void OfficeController::Announce(std::string_view voice) {
  Dispatcher().Say();
  // The dispatcher falls silent when the recording ends, whereas the welcome does this by its
  // timer.
  AudioController::PlaySound(voice, StreamGroup::VOICE).OnComplete({&Dispatcher(), &OfficeCharacter::Silence});
}

void OfficeController::MoveExit() {
  Announce("p-8");
  Pilot().MoveExit();
}

void OfficeController::LoadLevel() {
  if (Qor::SceneLoader::IsLoadingLevel()) return;  // a button was quicker than the pilot
  AudioController::Release(true);
  instance->OpenGarage();
}

void OfficeController::LoadNextScene() {
  AudioController::Release(true);
  // During the welcome no level has been chosen yet, and OpenGarage would pass on an empty one.
  // Later in the briefing this returns at once.
  SelectLevel();
  OpenGarage();
}

void OfficeController::OpenGarage() const {
  // Stored before the switch, so that it is in place when the garage loads.
  SelectedSkyvarroLevelParams::curentLevelScene() = m_CurrentLevel.Scene();
  Qor::SceneLoader::SwitchToScene(Qor::Scenes::AirGarageScene);
}

}  // namespace QorStudio
