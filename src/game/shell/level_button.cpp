/*
 * Leads from a button on the map to its level and shows whether that level is open. A tap reaches
 * ButtonPress, which either switches straight to the level or stores it in a shared selection and
 * goes to a scene in between. The lock is the field active: SetActive changes it, and
 * SwitchSprites carries it over to the control and the padlock.
 */
#include "game/shell/level_button.h"

#include "engine/core/prefs.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/ui/control.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "game/shell/selected_level.h"

using namespace engine;
using Qor::SceneLoader;
using Qor::Scenes;

namespace {

constexpr float kMixSeconds = 0.25f;

}  // namespace

LevelButton::LevelButton() : level(Qor::Scenes::GameFlood) {}

void LevelButton::Describe(Fields<LevelButton>& fields) {
  fields.Add("radarParticle", &LevelButton::radarParticle);
  fields.Required("skeleton", &LevelButton::skeleton);
  fields.Add("padlock", &LevelButton::padlock);
  fields.Add("level", &LevelButton::level);
  fields.Add("goToAirGarage", &LevelButton::goToAirGarage);
  fields.Add("startingCutscene", &LevelButton::startingCutscene);
  fields.Add("active", &LevelButton::active);
  fields.Operation("Flip", &LevelButton::Flip);
}

void LevelButton::OnWake() {
  button = Get<ui::Button>();
  button->on_click += {this, &LevelButton::ButtonPress};
  // Rest and Highlight need an effect, so a button must have one in this field or among its
  // children.
  if (!radarParticle) radarParticle = GetObject().GetInChildren<Particles>();
}

// The order of the cases matters: an opening scene goes before the garage, even with goToAirGarage
// set. Once the key of the laboratory's opening holds 1, a tap falls through to the garage or the
// level.
void LevelButton::ButtonPress() {
  if (!active) return;
  if (startingCutscene == StartingCutscene::SkyvarroOffice) {
    // The switch names only the office, so the level is stored beforehand.
    SelectedLevel::selectedLevel() = level;
    SceneLoader::SwitchToScene(Scenes::Office);
  } else if (startingCutscene == StartingCutscene::DeepmoOffice && Prefs::GetInt(shownDeepmoKey) != 1) {
    SelectedLevel::selectedLevel() = level;
    SceneLoader::SwitchToScene(Scenes::CutsceneStart);
    Prefs::SetInt(shownDeepmoKey, 1);
  } else if (goToAirGarage) {
    QorStudio::SelectedSkyvarroLevelParams::curentLevelScene() = level;
    SceneLoader::SwitchToScene(Scenes::AirGarageScene);
  } else {
    SceneLoader::SwitchToScene(level);
  }
}

void LevelButton::SetActive(bool unlocked, bool playAnimation) {
  active = unlocked;
  SwitchSprites();
  if (playAnimation) skeleton->Play("Idle1")->mix = kMixSeconds;
}

void LevelButton::SwitchSprites() {
  // The control is looked up in OnWake, so SetActive must not be called earlier.
  button->SetInteractable(active);
  if (padlock) padlock->SetActive(!active);
}

void LevelButton::Rest() {
  skeleton->ClearTracks();
  radarParticle->Stop();
}

void LevelButton::Highlight() {
  // Queued, so that an Idle1 begun by SetActive is not cut off.
  skeleton->Queue("Idle2", Rig::kLoop)->mix = kMixSeconds;
  radarParticle->Play();
}
