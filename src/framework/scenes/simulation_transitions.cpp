/*
 * Runs transitions that darken the screen, call the caller's function and lighten the screen
 * again, without replacing the present scene. After the cover, ScreenGotObscured decides what
 * comes first: an ad, the offers or nothing. LoadAction then waits in WaitUntilReady and ends in
 * CompleteAndCallBack. In the handler with offers, target_scene also serves as state: while it
 * differs from transition_name, an offer has claimed the transition and LoadAction must clean up
 * after it.
 */
#include "framework/scenes/simulation_transitions.h"

#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/ads_interop.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor::SceneManagement {

using namespace loader_log;

InPlaceTransitionHandler::InPlaceTransitionHandler(std::string target, engine::Callback<> screen_changed,
                                                   float override_duration)
    : TransitionHandler(std::move(target), override_duration), screen_changed(std::move(screen_changed)) {
  visible_loading_ui = false;
  fade_color = engine::kBlack;
}

void InPlaceTransitionHandler::PrepareTransition() {
  Log("Prepare simulation transition without change scene");
  Cover({this, [this] {
           if (ScreenObscured()) ScreenGotObscured();
         }});
}

engine::Routine InPlaceTransitionHandler::WaitUntilReady(float load_start) {
  // The loading UI appears just when something is waiting to load, so a plain switch stays plain
  // even with visible_loading_ui set.
  if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    const engine::Routine loadables = SceneLoaderBase::LoadResourcesAction();
    co_await loadables;
  }
  // Measured from the caller's start, so the loadables, and an unload before them, use up part of
  // the animation time.
  co_await WaitForAnimation(load_start);
  while (!allow_done_transition) co_await engine::NextFrame{};
}

void InPlaceTransitionHandler::CompleteAndCallBack() {
  Complete();
  Log("Simulation call Screen Changed event");
  // The loader may let go of the handler in Complete. The shared pointer held by the running load
  // action keeps screen_changed alive for this call.
  Try("On Screen Changed", screen_changed);
}

SimulationTransitionHandler::SimulationTransitionHandler(engine::Callback<> screen_changed, engine::Callback<> show_ads,
                                                         float override_duration)
    : InPlaceTransitionHandler(std::string(SceneLoaderBase::transition_simulation), std::move(screen_changed),
                               override_duration),
      show_ads(std::move(show_ads)) {}

void SimulationTransitionHandler::ScreenGotObscured() {
  // If an ad is already open, show_ads is not called and the load goes on without waiting for that
  // ad.
  if (!show_ads || ADS::Core::AdsInterop::isFullscreenAdVisible()) {
    ContinueLoad();
    return;
  }
  // Subscribes before show_ads runs, so a visibility change during that call is not missed.
  ContinueLoadAfterAd();
  show_ads();
}

engine::Routine SimulationTransitionHandler::LoadAction() {
  co_await WaitUntilReady(engine::clock::RealTime());
  CompleteAndCallBack();
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transition_name,
                                                                     engine::Callback<> screen_changed,
                                                                     float override_duration)
    : InPlaceTransitionHandler(transition_name, std::move(screen_changed), override_duration),
      transition_name(std::move(transition_name)) {}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
  // An offer that accepts may set target_scene to its own scene, which is the name that
  // LoadOfferScene then loads.
  switch (SceneLoaderBase::CheckAllOffers(transition_name, std::string(SceneLoaderBase::transition_simulation))) {
    case OfferReply::Skipped:
      return ContinueLoad();
    case OfferReply::ShowWithAds:
      return ContinueLoadAfterAd();
    case OfferReply::ShownNoAds:
      return LoadOfferScene();
  }
}

void SimulationTransitionOffersHandler::LoadOfferScene() {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  Log("Load Offer scene: {}", target_scene);
  auto operation = engine::scenes::Load(target_scene, engine::LoadMode::Additive);
  // If the offer's scene cannot be loaded, the transition goes straight on to LoadAction, and the
  // caller still gets its switch.
  StartLoadAction(operation ? ShowOfferScene(std::move(operation)) : LoadAction());
}

engine::Routine SimulationTransitionOffersHandler::ShowOfferScene(std::shared_ptr<engine::SceneLoad> operation) {
  // Counted from now, so the full animation time passes before the offer is revealed, while its
  // scene is already loading.
  co_await WaitForAnimation(engine::clock::RealTime());
  co_await operation;
  engine::scenes::SetActive(*engine::scenes::Find(target_scene));
  ServiceFade::HideLoadingUI();
  // ContinueLoad ignores calls while loadAction is set. Without this reset, CompleteOffer could
  // not start LoadAction later.
  loadAction = {};
  ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
  CanvasConstructor::CreateEventSystemIfNotExist();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
  Log("Complete offer");
  // The screen goes dark again first, so the offer's scene is unloaded out of sight.
  Cover({this, &SimulationTransitionOffersHandler::ContinueLoad});
}

engine::Routine SimulationTransitionOffersHandler::LoadAction() {
  const float load_start = engine::clock::RealTime();
  if (target_scene != transition_name) {
    const auto offer_scene = engine::scenes::Find(target_scene);
    // The offer's scene may not be there, for instance when its load failed. Nothing is unloaded
    // then, but target_scene must still go back to transition_name.
    const auto unloading = offer_scene ? engine::scenes::Unload(*offer_scene) : nullptr;
    co_await unloading;
    target_scene = transition_name;
  }
  co_await WaitUntilReady(load_start);
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
  CompleteAndCallBack();
}

}  // namespace Qor::SceneManagement
