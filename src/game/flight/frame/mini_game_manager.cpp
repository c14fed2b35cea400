/*
 * Loads a mini-game's scene next to the host's own and switches between them by activating and
 * deactivating objects. Init must come first: it starts a coroutine that loads the scene, finds
 * the mini-game among its roots and hides them. OpenScene and CloseScene then flip m_IsOpened, and
 * each raises its event after hiding one side and before showing the other.
 */
#include "game/flight/frame/mini_game_manager.h"

#include "engine/content/asset.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/flight/frame/mini_game.h"
#include "game/shell/scenes.h"

namespace QorStudio {
namespace {

engine::PerRun<engine::Event<>> on_main_scene_opened;
engine::PerRun<engine::Event<>> on_main_scene_closed;

}  // namespace

void MiniGameManager::Describe(engine::Fields<MiniGameManager>& fields) {
  fields.Add("m_DisableCamera", &MiniGameManager::m_DisableCamera);
  fields.Add("m_SceneObjects", &MiniGameManager::m_SceneObjects);
  fields.Operation("OpenScene", &MiniGameManager::OpenScene);
  fields.Operation("CloseScene", &MiniGameManager::CloseScene);
}

engine::Event<>& MiniGameManager::OnMainSceneOpened() { return *on_main_scene_opened; }

engine::Event<>& MiniGameManager::OnMainSceneClosed() { return *on_main_scene_closed; }

void MiniGameManager::Init(Qor::Scenes miniGame, Params parameters) {
  m_GameSceneName = miniGame;
  // Taken before the second scene loads, while Main cannot yet answer with a camera from that
  // scene.
  m_MainCamera = engine::Camera::Main();
  Start(InitScene(miniGame, std::move(parameters)));
}

engine::Routine MiniGameManager::InitScene(Qor::Scenes scene, Params parameters) {
  if (m_IsInited) co_return;
  const std::string name = engine::NameOf(scene);
  const auto load = engine::scenes::Load(name, engine::LoadMode::Additive);
  if (!load) {
    engine::log::Error("There is no scene {} to host", name);
    co_return;
  }
  while (!load->IsDone()) co_await engine::NextFrame{};

  m_TempScene = engine::scenes::Find(name);
  const Objects roots = m_TempScene->Roots();
  m_CurrentMiniGame = GetMiniGame(roots);
  if (m_CurrentMiniGame) {
    m_CurrentMiniGame->Init(this, parameters);
  } else {
    engine::log::Error("No root of {} is a mini-game with the tag \"MiniGame\"", name);
  }
  // Hidden even when no mini-game was found; OpenScene then refuses, because m_CurrentMiniGame
  // stays empty.
  SetShown(roots, false);
  m_MainScene = &GetObject().GetScene();
  m_IsInited = true;
}

void MiniGameManager::OpenScene() {
  if (m_IsOpened) return;
  // This one check covers a load still under way, a scene that does not exist and a scene without
  // a tagged root.
  if (!m_CurrentMiniGame) {
    engine::log::Error("{} is not ready to be opened", engine::NameOf(m_GameSceneName));
    return;
  }
  m_IsOpened = true;
  if (m_DisableCamera) m_MainCamera->SetEnabled(false);
  SetShown(m_SceneObjects, false);
  engine::ReleaseAssetsExcept({});  // never both scenes' pictures in memory: each loads again as it is drawn
  OnMainSceneClosed()();
  // The roots are asked for anew, so objects that joined the scene's top level after loading are
  // shown too.
  SetShown(m_TempScene->Roots(), true);
  m_CurrentMiniGame->Open();
}

void MiniGameManager::CloseScene() {
  if (!m_IsOpened) return;
  m_IsOpened = false;
  SetShown(m_TempScene->Roots(), false);
  engine::ReleaseAssetsExcept({});
  OnMainSceneOpened()();
  SetShown(m_SceneObjects, true);
  if (m_DisableCamera) m_MainCamera->SetEnabled(true);
}

engine::Ref<MiniGame> MiniGameManager::GetMiniGame(const Objects& objects) {
  for (const engine::Ref<engine::Object>& object : objects) {
    // The first tagged root decides, and later ones are not looked at.
    if (object->Tag() == "MiniGame") return object->Get<MiniGame>();
  }
  return {};
}

void MiniGameManager::SetShown(const Objects& objects, bool shown) const {
  for (const engine::Ref<engine::Object>& object : objects) {
    // Empty entries are passed over, so a gap in m_SceneObjects does no harm.
    if (object && object != &GetObject()) object->SetActive(shown);
  }
}

}  // namespace QorStudio
