/*
 * Two components that lead to another scene, one by a tap, the other by the back key or a call to
 * Action. Both hold a scene name and an enum value and leave the choice between them to SwitchTo.
 * They use the base loader, which takes names, because the name need not be one that the enum
 * lists.
 */
#include "game/shell/scene_switches.h"

#include "framework/analytics/analytics_manager.h"
#include "framework/core/key_listener.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/shell/scenes.h"

namespace Qor::SceneManagement {
namespace {

void SwitchTo(const std::string& name, Scenes otherwise) {
  SceneLoaderBase::SwitchToScene(name.empty() ? engine::NameOf(otherwise) : name);
}

}  // namespace

void GoToSceneButton::Describe(engine::Fields<GoToSceneButton>& fields) {
  fields.Add("safeTarget", &GoToSceneButton::safeTarget);
  fields.Add("resetGameMode", &GoToSceneButton::resetGameMode);
  fields.Add("target", &GoToSceneButton::target);
}

void GoToSceneButton::Click(const engine::ui::Pointer&) {
  // Comes before the switch, so the mode is already 0 when the loader starts.
  if (resetGameMode) AnalyticsManager::SetGameMode(0);
  SwitchTo(safeTarget, target);
}

void SwitchBackToScene::Describe(engine::Fields<SwitchBackToScene>& fields) {
  fields.Add("sceneName", &SwitchBackToScene::sceneName);
  fields.Add("target_scene", &SwitchBackToScene::target_scene);
  fields.Operation("Action", &SwitchBackToScene::Action);
}

void SwitchBackToScene::OnEnable() {
  KeyListener::AddKey(engine::Key::Back);
  Listen(KeyListener::OnKeyPressed(), {this, &SwitchBackToScene::ProcessKey});
}

void SwitchBackToScene::ProcessKey(engine::Key key) {
  // The event carries whichever key was pressed, so keys other than Back are dropped here.
  if (key == engine::Key::Back) Action();
}

void SwitchBackToScene::Action() { SwitchTo(sceneName, target_scene); }

}  // namespace Qor::SceneManagement
