/*
 * Gives mini-games their common base: it keeps the manager handed to Init, closes through it, and
 * logs the current scene's name whenever the component is enabled or disabled.
 */
#include "game/flight/frame/mini_game.h"

#include "framework/analytics/analytics_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/flight/frame/mini_game_manager.h"

namespace QorStudio {

void MiniGame::Describe(engine::Fields<MiniGame>& fields) {
  fields.Operation("CloseMiniGame", &MiniGame::CloseMiniGame);
}

void MiniGame::Init(engine::Ref<MiniGameManager> currentManager, const Params&) { m_CurrentManager = currentManager; }

void MiniGame::CloseMiniGame() {
  if (!m_CurrentManager) return;
  // The host goes first. A host that fades may return from CloseScene before the switch has
  // happened, so Close must not assume that the main scene is already back.
  m_CurrentManager->CloseScene();
  Close();
}

bool MiniGame::isOpened() const { return m_CurrentManager && m_CurrentManager->isOpened(); }

void MiniGame::OnEnable() { Qor::AnalyticsManager::Log("LevelStart", Qor::SceneLoaderBase::GetCurrentSceneName()); }

void MiniGame::OnDisable() { Qor::AnalyticsManager::Log("LevelEnd", Qor::SceneLoaderBase::GetCurrentSceneName()); }

}  // namespace QorStudio
