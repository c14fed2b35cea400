#pragma once

#include <string>

#include "engine/input/input.h"
#include "framework/ui/pointer_click_handler.h"
#include "game/shell/scenes_fwd.h"

namespace Qor::SceneManagement {

class GoToSceneButton : public PointerClickBase {
 public:
  static void Describe(engine::Fields<GoToSceneButton>& fields);

  void Click(const engine::ui::Pointer& eventData) override;

  /// Any scene's name; unless empty, it wins over `target`.
  std::string safeTarget;
  /// Of the analytics.
  bool resetGameMode = false;
  Scenes target{};
};

/// Says where the back key leads, for as long as it is enabled.
class SwitchBackToScene final : public engine::Component {
 public:
  static void Describe(engine::Fields<SwitchBackToScene>& fields);

  void Action();

 private:
  void OnEnable() override;
  void ProcessKey(engine::Key key);

  /// Any scene's name; unless empty, it wins over `target_scene`.
  std::string sceneName;
  Scenes target_scene{};
};

}  // namespace Qor::SceneManagement
