/*
 * Carries the chosen difficulty from one scene to the next through the buffer, so Chosen needs no
 * component to be present.
 */
#include "game/laboratory/game_mode.h"

#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"

void GameMode::Describe(engine::Fields<GameMode>& fields) {
  fields.Required("target", &GameMode::target);
  fields.Add("gameMode", &GameMode::gameMode);
  fields.Operation("GoToScene", &GameMode::GoToScene);
}

EnumeratorsType::GameMode GameMode::Chosen() {
  return Qor::BufferManager::GetVar(Buffer::Vars::GameMode, EnumeratorsType::GameMode::easy);
}

void GameMode::GoToScene() {
  // Stored before the switch, so that the target scene can already read it.
  Qor::BufferManager::SetVar(Buffer::Vars::GameMode, gameMode);
  Qor::SceneLoader::SwitchToScene(target);
}
