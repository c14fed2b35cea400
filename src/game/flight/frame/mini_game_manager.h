#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/flight/frame/params.h"
#include "game/shell/scenes_fwd.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace QorStudio {

class MiniGame;

/// Loads a mini-game's scene beside its own, the main scene, and shows one or the other.
class MiniGameManager : public engine::Component {
 public:
  using MiniGameDelegate = engine::Callback<>;

  static void Describe(engine::Fields<MiniGameManager>& fields);

  /// The mini-game has closed.
  static engine::Event<>& OnMainSceneOpened();
  /// The mini-game is opening.
  static engine::Event<>& OnMainSceneClosed();

  /// Loads the scene over the next frames and hides it. One of its roots must be tagged "MiniGame".
  void Init(Qor::Scenes miniGame, Params parameters = {});
  /// Refused, with a logged error, while the scene is not ready.
  virtual void OpenScene();
  virtual void CloseScene();

  bool isOpened() const { return m_IsOpened; }

 private:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  engine::Routine InitScene(Qor::Scenes scene, Params parameters);
  static engine::Ref<MiniGame> GetMiniGame(const Objects& objects);
  /// Passes over its own object, which has to go on running.
  void SetShown(const Objects& objects, bool shown) const;

  bool m_DisableCamera = false;
  /// What is hidden of the main scene while the mini-game shows.
  Objects m_SceneObjects;
  Qor::Scenes m_GameSceneName{};
  bool m_IsOpened = false;
  bool m_IsInited = false;
  engine::Ref<engine::Scene> m_TempScene;
  engine::Ref<engine::Scene> m_MainScene;
  engine::Ref<MiniGame> m_CurrentMiniGame;
  engine::Ref<engine::Camera> m_MainCamera;
};

}  // namespace QorStudio
