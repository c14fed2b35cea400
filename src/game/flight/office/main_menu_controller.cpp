/*
 * Sets up a menu scene in two steps: a random backdrop as it wakes, then music and a repeating
 * voice invitation from the first frame. The remaining methods are operations registered by name,
 * to leave for the office or wipe the preferences.
 */
#include "game/flight/office/main_menu_controller.h"

#include "engine/core/prefs.h"
#include "engine/scene/templates.h"
#include "framework/core/utils.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

using Qor::AudioController;

constexpr std::array kInvitations{"p-1", "p-2", "p-3"};
constexpr float kFirstInvitation = 1;
constexpr float kInvitationPeriod = 10;

}  // namespace

void MainMenuController::Describe(engine::Fields<MainMenuController>& fields) {
  fields.Add("BackMusic", &MainMenuController::BackMusic);
  fields.Required("m_Zones", &MainMenuController::m_Zones);
  fields.Required("m_ZoneContainer", &MainMenuController::m_ZoneContainer);
  fields.Operation("PlaySound", &MainMenuController::PlaySound);
  fields.Operation("OpenOffice", &MainMenuController::OpenOffice);
  fields.Operation("ClearPreferences", &MainMenuController::ClearPreferences);
}

void MainMenuController::OnWake() {
  const engine::Ref<engine::Object> zone = engine::Instantiate(Qor::Utils::GetRandomElement(m_Zones), m_ZoneContainer);
  // Position and scale are set anew, so a backdrop fills its container the same way whatever
  // values its template was saved with.
  zone->SetLocalPosition({});
  zone->SetLocalScale(1);
}

void MainMenuController::OnFirstFrame() {
  AudioController::PlayMusic(BackMusic);
  // With these constants the first invitation comes after 1 and the later ones at intervals of 10.
  CallLater({this, &MainMenuController::PlaySound}, kFirstInvitation, kInvitationPeriod);
}

void MainMenuController::PlaySound() {
  AudioController::PlaySound(Qor::Utils::GetRandomElement(kInvitations), Qor::StreamGroup::VOICE);
}

void MainMenuController::OpenOffice() {
  Qor::SceneLoader::SwitchToScene(Qor::Scenes::Office);
  AudioController::Release(true);
}

// The presenter that OfficeController remembers, so as not to repeat it, is lost here too.
void MainMenuController::ClearPreferences() {
  engine::Prefs::DeleteAll();
  engine::Prefs::Save();
}

}  // namespace QorStudio
