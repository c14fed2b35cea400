#pragma once

#include <map>
#include <vector>

#include "engine/core/enum.h"
#include "game/firebrigade/base_controller.h"
#include "game/shell/small_banner_lifecycle.h"

/// Runs the fire brigade's one scene: shows one layout at a time, and changes them behind a fade.
///
/// List it before the layouts and leave their roots switched on. They then wake with the scene, and are switched off
/// here before anything in them has had a first frame.
class GameManager final : public engine::Component, public Qor::ADS::IBannerLayouts {
 public:
  ENGINE_MEMBER_ENUM(Scenes, int, None, Splash = 3, HowToPlay, Playground, Garage, ChoiceApparatus, Road, Forest, Fire,
                     Maps, DressUp = 13);

  struct SceneReference {
    engine::Ref<engine::Object> reference;
    engine::Callback<> Init, Release, Process, OnEsc;
  };

  /// Empty in every other scene.
  static inline engine::StaticRef<GameManager> Instance;

  static void Describe(engine::Fields<GameManager>& fields);

  void AddLayout(Scenes scene, BaseController& layout);
  void PrepareLayouts();
  /// Also to the current layout, which then starts afresh. Does nothing for a layout that is not registered, and while
  /// any transition runs.
  void LayoutTransition(Scenes to);
  void HideIntersitialScene() { LayoutTransition(saved_target); }

  bool IsBannerVisible(Scenes scene) const;
  engine::BannerPosition GetBannerPosition(Scenes scene) const;
  bool IsBannerVisibleForCurrent() const override { return IsBannerVisible(gSceneName); }
  engine::BannerPosition GetBannerPositionForTarget() const override { return GetBannerPosition(gSceneName); }

  /// A change of layout is under way. These three change at its request, before the fade.
  bool gLoading = false;
  Scenes gSceneName = Scenes::None;
  SceneReference gLayout;

 private:
  static constexpr Scenes saved_target = Scenes::None;

  void OnWake() override;
  void OnFirstFrame() override { Init(); }
  void OnFrame() override;

  void Init();
  void CompleteTransition(Scenes from);
  void OnApplicationPause(bool paused);

  Scenes startingScene = Scenes::DressUp;
  std::map<Scenes, SceneReference> tLayouts;

  engine::BannerPosition small_banner_default_pos = engine::BannerPosition::BottomCenter;
  std::map<Scenes, engine::BannerPosition> small_banner_override{{Scenes::Road, engine::BannerPosition::TopRight}};
  std::vector<Scenes> not_allowed_small_banner{Scenes::Fire, Scenes::Maps, Scenes::Garage, Scenes::DressUp};
};

/// No shipped scene places it.
class SceneLoaderWrapper final : public engine::Component {
 public:
  static void SwitchToScene(GameManager::Scenes layout) { GameManager::Instance->LayoutTransition(layout); }
};
