/*
 * Carries out the two transitions that replace the scene. Both cover the screen, ask the offers
 * and then run LoadTarget, which drives one load operation, reports its progress and ends in
 * Complete. TransitionViaEmpty swaps the old scene for an empty one before it asks the offers,
 * while TransitionHandlerMain leaves the old scene in place until the target arrives.
 * AllowSceneActivation, LoadTarget and Complete share the operation, so activation can be held
 * back or released during the load.
 */
#include "framework/scenes/scene_transitions.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/warning_panel.h"

namespace Qor::SceneManagement {

using namespace loader_log;

TransitionHandler& SceneTransitionHandler::AllowSceneActivation(bool allow) {
  // Before the load starts there is no operation yet; the flag kept by the base is then applied in
  // LoadTarget.
  if (operation) operation->AllowActivation(allow);
  return TransitionHandler::AllowSceneActivation(allow);
}

void SceneTransitionHandler::ShowLoading() const {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
}

engine::Routine SceneTransitionHandler::LoadTarget(float share, float head_start) {
  // Taken before the loadables, so their time counts towards the animation: after 2 seconds of
  // loadables, a 3 second animation has 1 second left to wait.
  const float load_start = engine::clock::RealTime();
  if (handle_loadables) {
    const engine::Routine loadables = SceneLoaderBase::LoadResourcesAction();
    co_await loadables;
  }

  StartOperation();
  if (!operation) {
    GiveUp();
    co_return;
  }
  operation->AllowActivation(allow_done_transition);
  co_await WaitForAnimation(load_start);

  while (!operation->IsDone()) {
    // On the way via the empty scene, half the progress gives 0.5 * 0.5 + 0.6 = 0.85, and the full
    // progress would give 1.1, hence the cap.
    SceneLoaderBase::ChangeLoadProgress(std::min(operation->Progress() * share + head_start, 1.f));
    co_await engine::NextFrame{};
  }
  SceneLoaderBase::ChangeLoadProgress(1);

  while (!allow_done_transition || !IsTargetActive()) co_await engine::NextFrame{};
  Complete();
}

void SceneTransitionHandler::Complete() {
  // Stopped in the middle of the load. Scenes arrive in turn, so one left held back would block all later ones.
  if (operation && !operation->IsDone()) {
    // The base checks the event system right away, which is before this scene has arrived, so the
    // check is repeated when the load is done.
    operation->AllowActivation(true);
    operation->on_done += &CanvasConstructor::CreateEventSystemIfNotExist;
  }
  TransitionHandler::Complete();
}

void SceneTransitionHandler::StartOperation() {
  Log("Load target scene: {}", target_scene);
  operation = engine::scenes::Load(target_scene);
  // Falls back to the first scene unless that was the one that failed. A null operation after this
  // method means that the first scene could not be loaded either. target_scene changes along with
  // it, because IsTargetActive compares against it.
  if (operation || target_scene == SceneLoaderBase::first_scene()) return;
  target_scene = SceneLoaderBase::first_scene();
  operation = engine::scenes::Load(target_scene);
}

void SceneTransitionHandler::GiveUp() {
  Error("First scene {} are not found.", target_scene);
  // The notice takes every touch, so one must close it for the old scene to stay usable.
  WarningPanel::ShowNoConnection(true, true)->OnFadeClick({}, true);
  Complete();
}

void TransitionHandlerMain::PrepareTransition() {
  Log("Prepare default transition");
  Cover({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
  if (ScreenObscured()) CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

engine::Routine TransitionHandlerMain::LoadAction() {
  ShowLoading();
  co_await LoadTarget(1, 0.05f);
}

bool TransitionHandlerMain::IsTargetActive() const {
  return engine::EqualsIgnoringCase(SceneLoaderBase::GetCurrentSceneName(), target_scene);
}

void TransitionViaEmpty::PrepareTransition() {
  Log("Prepare transition via empty");
  Cover({this, &TransitionViaEmpty::SceneFaded});
}

void TransitionViaEmpty::SceneFaded() {
  if (!ScreenObscured()) return;
  ShowLoading();
  // Noted before the unload, since the offers are asked when the empty scene has already taken its
  // place.
  current_scene = SceneLoaderBase::GetCurrentSceneName();
  // The coroutine keeps the shared pointer in its own frame, so the handler outlives the unload
  // even if the transition is stopped meanwhile.
  CoroutineHandler::Start(LoadEmptyScene(shared_from_this()), false);
}

engine::Routine TransitionViaEmpty::LoadEmptyScene([[maybe_unused]] Transition keep_alive) {
  Log("Load empty scene");
  engine::Scene& old_scene = engine::scenes::Active();
  engine::scenes::Create(std::string(SceneLoaderBase::none_scene));
  const auto unloading = engine::scenes::Unload(old_scene);
  while (!unloading->IsDone()) {
    SceneLoaderBase::ChangeLoadProgress(unloading->Progress() * 0.5f);
    co_await engine::NextFrame{};
  }
  // For an ad the overlay turns transparent but stays switched on; LoadAction makes it opaque
  // again before loading.
  if (!IsStopped() && CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

engine::Routine TransitionViaEmpty::LoadAction() {
  ServiceFade::SetAlpha(1);
  co_await LoadTarget(0.5f, 0.6f);
}

bool TransitionViaEmpty::IsTargetActive() const { return SceneLoaderBase::IsSceneActive(target_scene); }

}  // namespace Qor::SceneManagement
