/*
 * Holds the course that the transitions share: settings, start, cover, offers, load and
 * completion. IsValid accepts a handler and puts its start off to the next frame; the subclass
 * then covers the screen, and ContinueLoad starts its LoadAction at once or when an ad has closed.
 * loadState lets the preparation through once, and loadAction keeps a second load from starting
 * beside the first. Deferred steps check stopped_, so after a Stop they do nothing.
 */
#include "framework/scenes/transition_handler.h"

#include "engine/core/clock.h"
#include "framework/core/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "framework/scenes/service_message.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor::SceneManagement {
namespace {

using namespace loader_log;
using ADS::Core::AdsInterop;

// A negative duration means the loader's default, as with the -1 from TransitionViaEmpty. 0 is a
// real value: no fade.
float FadeTime(float duration) { return duration < 0 ? SceneLoaderBase::transition_duration() : duration; }

// As a parameter the shared pointer lives in the coroutine's frame, so the handler cannot be
// destroyed while the action still uses its members.
engine::Routine RunFor([[maybe_unused]] Transition keep_alive, engine::Routine action) { co_await action; }

}  // namespace

TransitionHandler::TransitionHandler(std::string scene, float duration)
    : fade_out_duration(FadeTime(duration)), fade_in_duration(FadeTime(duration)), target_scene(std::move(scene)) {}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
  visible_loading_ui = visible;
  return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
  handle_loadables = handle;
  return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
  animation_duration = duration;
  return *this;
}

TransitionHandler& TransitionHandler::FadeColor(engine::Color color) {
  fade_color = color;
  return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float duration) {
  fade_in_duration = FadeTime(duration);
  return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float duration) {
  fade_out_duration = FadeTime(duration);
  return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  Log("Set Wait of allowance to complete transition");
  allow_screen_obscured_event = allow;
  return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  Log("Allow scene activation state changed to {}", allow ? "True" : "False");
  allow_done_transition = allow;
  return *this;
}

void TransitionHandler::Stop() {
  // This copy keeps the handler alive to the end of the method, even if the loader lets go of it
  // in Complete.
  const Transition running = SceneLoaderBase::GetTransitionHandler();
  if (!running) return;
  Log("Stop transition action");
  // Set before Complete, whose fade ends a cover still under way and calls its callback. Step sees
  // the flag and ignores that call.
  running->stopped_ = true;
  running->loadAction.Stop();
  ServiceMessage::Hide(0);  // of a download that it was waiting for
  running->fade_out_duration = 0;
  running->Complete();
}

bool TransitionHandler::IsValid() {
  if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
    Error("Switch to Null scene is impossible!");
    return false;
  }
  if (loadAction || stopped_) {
    Error("The current transition is considered completed and cannot be reused.");
    return false;
  }
  // More than a check: success also schedules the start. Settings changed during the rest of this
  // frame still take effect.
  loadState = loadStateWaitOfPrepare;
  NextFrameCall::Add(Step({this, &TransitionHandler::NextFrameInit}));
  return true;
}

void TransitionHandler::NextFrameInit() {
  if (loadState != loadStateWaitOfPrepare) {
    Log("The call init the scene transition, was ignored since init already started.");
    return;
  }
  loadState = loadStatePrepare;
  PrepareTransition();
}

engine::Callback<> TransitionHandler::Step(engine::Callback<> step) {
  return {this, [this, step = std::move(step)] {
            // Taken when the step runs, because the step may lead to Complete, where the loader
            // may let go of the handler.
            const Transition keep_alive = shared_from_this();
            if (!stopped_) step();
          }};
}

void TransitionHandler::Cover(engine::Callback<> then) {
  ServiceFade::FadeScreen(1, fade_in_duration, Step(std::move(then)), fade_color);
}

bool TransitionHandler::ScreenObscured() const {
  if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
  // Read after the event, since whoever hears it may call Stop.
  return !stopped_;
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
  // Skipped and ShownNoAds go the same way: the load reads target_scene, which by then names
  // either the requested scene or the offer's.
  if (reply == OfferReply::ShowWithAds) {
    ContinueLoadAfterAd();
  } else {
    ContinueLoad();
  }
  return reply;
}

void TransitionHandler::ContinueLoadAfterAd() {
  AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
  // The event also reports an ad that opens; the wait goes on until one closes.
  if (adsVisible) return;
  // Unsubscribed before the load starts, so ads closed later do not come back here.
  AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
  Log("Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  if (loadAction) {
    Log("The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
        "already started.");
    return;
  }
  Log("Start coroutine of Load scene resources");
  StartLoadAction(LoadAction());
}

void TransitionHandler::StartLoadAction(engine::Routine action) {
  // Can be reached after a Stop, when an ad closes late; the action is then dropped.
  if (stopped_) return;
  // Stored before the start, so that Stop and the check in ContinueLoad find it even while the
  // first part runs.
  loadAction = RunFor(shared_from_this(), std::move(action));
  CoroutineHandler::Start(loadAction, false);
}

engine::Routine TransitionHandler::WaitForAnimation(float load_start) const {
  // With an animation of 2 seconds and 0.5 already spent, 1.5 remain. A load that took longer
  // gives a negative rest and no wait.
  const float rest = animation_duration - (engine::clock::RealTime() - load_start);
  if (rest > 0) co_await engine::RealSeconds{rest};
}

void TransitionHandler::Complete() {
  CanvasConstructor::CreateEventSystemIfNotExist();
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, fade_out_duration, {}, fade_color);
  // Comes last because the loader may let go of the handler here. Code that goes on after Complete
  // relies on a shared pointer held further up.
  SceneLoaderBase::CompleteTransition();
}

}  // namespace Qor::SceneManagement
