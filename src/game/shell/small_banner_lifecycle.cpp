/*
 * Decides by a scene's name whether the small banner shows and where. For the game scene the
 * object in gameLayouts answers, while other scenes go by the two tables below. StaticAwake
 * installs an instance of this policy in the ads manager.
 */
#include "game/shell/small_banner_lifecycle.h"

#include "framework/core/awake_static.h"
#include "game/shell/scenes.h"

namespace Qor::ADS {
namespace {

using enum Scenes;

// A list of exceptions: a scene missing here, even one unknown to the enum, shows the banner.
// GameFlood does, Map does not.
constexpr Scenes not_allowed_scenes[] = {
    RateMeScene,
    Map,
    Office,
    GameRefillSliceRock,
    GameAvalancheExtinguish,
    GameForestExtinguish,
    GameVolcanoExtinguish,
    CutsceneCabin,
    CutsceneStart,
    MiniGameRescueBoat,
    Microscope,
    Microscope_microbiologist_protection,
    OpenMicroscope,
    CutsceneMedicineReefStart,
    CutsceneMedicineReefEnd,
    CutsceneMicroBiologistReefStart,
    CutsceneMicroBiologistReefEnd,
    TireService,
    Workshop,
    CarWash,
};

constexpr std::pair<Scenes, BannerPosition> position_override_scenes[] = {
    {GameRefillMirrors, BannerPosition::BottomLeft},
    {GameRefillPipes, BannerPosition::BottomLeft},
    {TableWithMicroscope, BannerPosition::BottomRight},
    {OperatingRoom, BannerPosition::BottomLeft},
    {MainMenu, BannerPosition::BottomLeft},
};

}  // namespace

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  AdsManager::SetBannerLifecycle(std::make_shared<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(std::string_view sceneName) const {
  // The first star opens the per-run slot, the second the reference in it. Returning here keeps an
  // empty slot from falling through to the list, which does not name the game scene and so would
  // allow the banner.
  if (sceneName == gameScene) return *gameLayouts && (*gameLayouts)->IsBannerVisibleForCurrent();
  return std::ranges::none_of(not_allowed_scenes, [&](Scenes scene) { return engine::NameOf(scene) == sceneName; });
}

BannerPosition SmallBannerLifecycle::GetPositionOnScene(std::string_view sceneName) const {
  // Unlike above, an empty slot falls through. The game scene has no entry in the table, so the
  // base class then gives the position.
  if (sceneName == gameScene && *gameLayouts) return (*gameLayouts)->GetBannerPositionForTarget();
  for (const auto& [scene, position] : position_override_scenes) {
    if (engine::NameOf(scene) == sceneName) return position;
  }
  return SmallBannerAdLifecycle::GetPositionOnScene(sceneName);
}

}  // namespace Qor::ADS
