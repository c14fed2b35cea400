/*
 * Puts the Scenes enum in front of a loader that works with scene names: values become names on
 * the way in, and the current name becomes a value on the way out. A watcher remembers the current
 * scene, so that a change of the active scene can be announced with both the scene left and the
 * scene entered. Banner settings and the ad within a simulated transition are passed on to the ads
 * manager.
 */
#include "game/shell/scene_loader.h"

#include "engine/core/run.h"
#include "engine/scene/scenes.h"
#include "framework/core/utils.h"
#include "game/shell/scenes.h"
#include "services/ads/ads_manager.h"

namespace Qor {
namespace {

class SceneWatch final : public engine::Tracked {
 public:
  SceneWatch() { engine::scenes::OnActiveChanged() += {this, &SceneWatch::SceneLoadedReady}; }

  engine::Event<Scenes, Scenes> onSceneLoaded;

 private:
  void SceneLoadedReady(engine::Scene&) {
    // The exchange stores the new scene and hands back the old one, so current_ is up to date
    // before the listeners run. From Map to Office, left is Map and current_ is Office.
    const Scenes left = std::exchange(current_, SceneLoader::GetCurrentScene());
    onSceneLoaded(left, current_);
  }

  // Read when the watcher is made, so that the first change reported has a scene to leave.
  Scenes current_ = SceneLoader::GetCurrentScene();
};

engine::PerRun<SceneWatch> watch;

}  // namespace

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
  return SceneLoaderBase::SwitchToScene(engine::NameOf(target_scene), fade_duration);
}

SceneLoader::Transition SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                   float fade_duration) {
  return SceneLoaderBase::SwitchToScene(engine::NameOf(target_scene), transition_type, fade_duration);
}

SceneLoader::Transition SceneLoader::SimulateTransition(engine::Callback<> on_screen_obscured, bool show_ads,
                                                        float override_duration) {
  engine::Callback<> ad_step;
  if (show_ads) ad_step = [] { AdsManager::ShowInterstitial(); };
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(ad_step), override_duration);
}

Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum<Scenes>(GetCurrentSceneName()); }

engine::Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() { return watch->onSceneLoaded; }

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, engine::BannerPosition position) {
  AdsManager::SetBannerPosition(position);
  // An empty optional equals neither true nor false, so it moves the banner and leaves its
  // visibility alone.
  if (visible == true) AdsManager::ShowSmallBanner();
  if (visible == false) AdsManager::HideSmallBanner();
}

void GoOnTo(Scenes next) {
  if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(next);
}

}  // namespace Qor
