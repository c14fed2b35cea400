#pragma once

#include <optional>

#include "framework/scenes/scene_loader_base.h"
#include "game/shell/scenes_fwd.h"

namespace engine {
enum class BannerPosition : int;
}  // namespace engine

namespace Qor {

/// How game code changes scene. A negative time means the settings' `transition_duration`.
class SceneLoader final : public SceneLoaderBase {
 public:
  using Transition = SceneManagement::Transition;
  /// With the scene left and the scene entered.
  using OnSceneLoadedDelegate = engine::Callback<Scenes, Scenes>;

  static Transition SwitchToScene(Scenes target_scene, float fade_duration = -1);
  static Transition SwitchToScene(Scenes target_scene, TransitionMethod transition_type, float fade_duration);

  /// Fades to black and back within the scene; `on_screen_obscured` makes its changes just as the screen starts to
  /// clear.
  static Transition SimulateTransition(engine::Callback<> on_screen_obscured, bool show_ads = true,
                                       float override_duration = -1);

  /// `None` in a scene that is not listed.
  static Scenes GetCurrentScene();
  /// After every change of the active scene.
  static engine::Event<Scenes, Scenes>& OnSceneLoaded();

  static void OverrideBannerSettings(std::optional<bool> visible, engine::BannerPosition position);
};

/// For a switch that a timer or a script makes: by then the child may be on the way home, and that is no error.
/// Does nothing while another transition runs.
void GoOnTo(Scenes next);

}  // namespace Qor
