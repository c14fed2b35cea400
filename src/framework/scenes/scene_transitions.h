#pragma once

#include "framework/scenes/transition_handler.h"

namespace engine {
class SceneLoad;
}

namespace Qor::SceneManagement {

/// What the transitions that replace the scene have in common.
class SceneTransitionHandler : public TransitionHandler {
 public:
  TransitionHandler& AllowSceneActivation(bool allow = true) override;

 protected:
  using TransitionHandler::TransitionHandler;

  /// Runs the loadables, loads the target, or failing that the first scene, and completes. Meanwhile the bar shows the
  /// load's progress times `share`, plus `head_start`.
  engine::Routine LoadTarget(float share, float head_start);
  virtual bool IsTargetActive() const = 0;
  void ShowLoading() const;

 private:
  void Complete() override;
  void StartOperation();
  void GiveUp();

  std::shared_ptr<engine::SceneLoad> operation;
};

/// The ordinary change of scene.
class TransitionHandlerMain final : public SceneTransitionHandler {
 public:
  TransitionHandlerMain(std::string scene, float duration) : SceneTransitionHandler(std::move(scene), duration) {}

 private:
  void PrepareTransition() override;
  void ChangeScene();
  engine::Routine LoadAction() override;
  bool IsTargetActive() const override;
};

/// Unloads the old scene before the offers are asked, so that two scenes never share the memory.
class TransitionViaEmpty final : public SceneTransitionHandler {
 public:
  explicit TransitionViaEmpty(std::string scene) : SceneTransitionHandler(std::move(scene), -1) {}

 private:
  void PrepareTransition() override;
  void SceneFaded();
  engine::Routine LoadEmptyScene(Transition keep_alive);
  engine::Routine LoadAction() override;
  bool IsTargetActive() const override;

  std::string current_scene;
};

}  // namespace Qor::SceneManagement
