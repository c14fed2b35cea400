/*
 * Holds the layouts in a table of callbacks and runs the current one each frame. A change has two
 * halves: LayoutTransition names the new layout at once and raises `gLoading`, and
 * CompleteTransition, called back by the scene loader, releases the old layout and starts the new
 * one. In between, OnFrame runs neither input nor layout, because `gLayout` already points at a
 * layout that has not been through Init.
 */
#include "game/firebrigade/game_manager.h"

#include <algorithm>

#include "engine/content/asset.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/phase.h"
#include "engine/core/prefs.h"
#include "framework/analytics/analytics_manager.h"
#include "game/firebrigade/dressup/dress_up.h"
#include "game/firebrigade/fire/fire_location.h"
#include "game/firebrigade/garage/garage.h"
#include "game/firebrigade/input_manager.h"
#include "game/firebrigade/road/road_location.h"
#include "game/firebrigade/spare_layouts.h"
#include "game/shell/scene_loader.h"
#include "services/audio/audio_controller.h"

using namespace engine;

void GameManager::Describe(Fields<GameManager>& fields) {
  fields.Add("startingScene", &GameManager::startingScene);
  fields.Add("small_banner_default_pos", &GameManager::small_banner_default_pos);
  fields.Add("not_allowed_small_banner", &GameManager::not_allowed_small_banner);
}

void GameManager::OnWake() {
  Instance.Claim(this);
  *Qor::ADS::SmallBannerLifecycle::gameLayouts = this;
  life::OnBackground() += {this, &GameManager::OnApplicationPause};
  life::OnQuit() += {this, [] { Prefs::Save(); }};
}

void GameManager::Init() {
  AddLayout(Scenes::ChoiceApparatus, *ChoiceApparatus::Instance);
  AddLayout(Scenes::Garage, *Garage::Instance);
  AddLayout(Scenes::Road, *RoadLocation::Instance);
  AddLayout(Scenes::Fire, **FireLocation::Instance);
  AddLayout(Scenes::DressUp, *DressUp::Instance);
  PrepareLayouts();

  gSceneName = startingScene;
  // The starting scene must be one of the five added above, or at() throws.
  gLayout = tLayouts.at(startingScene);
  // Here the layout is switched on before its Init, but in CompleteTransition after it, so an Init
  // must work in either state.
  gLayout.reference->SetActive(true);
  gLayout.Init();
}

void GameManager::AddLayout(Scenes scene, BaseController& layout) {
  // The callbacks go through BaseController's virtual methods, so the layout's own overrides run.
  // Adding a scene again replaces its entry.
  tLayouts[scene] = {.reference = layout.self,
                     .Init = {&layout, &BaseController::Init},
                     .Release = {&layout, &BaseController::Release},
                     .Process = {&layout, &BaseController::Process},
                     .OnEsc = {&layout, &BaseController::OnEsc}};
}

void GameManager::PrepareLayouts() {
  for (const auto& [scene, layout] : tLayouts) layout.reference->SetActive(false);
}

void GameManager::LayoutTransition(Scenes to) {
  if (to == Scenes::None) return log::Error("Not allowed transition to None");
  if (!tLayouts.contains(to) || Qor::SceneLoader::IsLoadingLevel()) return;

  // The old name is kept for the second half. Going from Garage to Road, `gSceneName` is Road from
  // here on, so the banner questions are answered for Road during the fade, and `from` carries
  // Garage along.
  const Scenes from = std::exchange(gSceneName, to);
  gLoading = true;
  gLayout = tLayouts.at(to);
  if (InputManager::Instance) InputManager::Instance->Release();
  Qor::SceneLoader::SimulateTransition({this, [this, from] { CompleteTransition(from); }}, /*show_ads=*/false);
}

void GameManager::CompleteTransition(Scenes from) {
  if (from != Scenes::None) {
    const SceneReference& left = tLayouts.at(from);
    // The old layout is released while its object is still switched on. When the target is the
    // same layout, it is released and switched off here and then set up again below.
    left.Release();
    left.reference->SetActive(false);
    Qor::AudioControllerBase::Release(/*leave_music=*/false);
    ReleaseAssetsExcept({});  // the next layout's pictures come back as they are drawn, behind the fade
  }
  gLayout.Init();
  gLayout.reference->SetActive(true);
  Qor::AnalyticsManager::Log(Qor::AnalyticsEvents::LogScreen, NameOf(gSceneName));
  // Lowered last, so that OnFrame first reaches the layout when it is set up and switched on.
  gLoading = false;
}

void GameManager::OnFrame() {
  if (!gLoading && InputManager::Instance) InputManager::Instance->Process();
  // A button may just have asked for a layout that is not ready yet.
  if (!gLoading) gLayout.Process();
}

// At a scale of 0 the hose also refuses new touches.
void GameManager::OnApplicationPause(bool paused) { clock::SetScale(paused ? 0 : 1); }

bool GameManager::IsBannerVisible(Scenes scene) const { return !std::ranges::count(not_allowed_small_banner, scene); }

BannerPosition GameManager::GetBannerPosition(Scenes scene) const {
  // Road has a place of its own, TopRight; a scene without an entry gets the default. The answer
  // does not depend on whether the banner may show there.
  const auto own = small_banner_override.find(scene);
  return own == small_banner_override.end() ? small_banner_default_pos : own->second;
}
