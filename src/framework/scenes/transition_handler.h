#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/scenes/scene_offer.h"

namespace Qor::SceneManagement {

class TransitionHandler;
using Transition = std::shared_ptr<TransitionHandler>;

/// Carries one transition from the call until the screen starts to clear: cover, offers, loadables, load.
///
/// It begins in the frame after the call, so the caller has time to chain settings:
/// `SwitchToScene("Map", -1)->VisibleLoading(false).FadeColor(kWhite)`. Times are real seconds, and a negative fade
/// time means that of the settings.
class TransitionHandler : public engine::Tracked, public std::enable_shared_from_this<TransitionHandler> {
 public:
  TransitionHandler& VisibleLoading(bool visible);
  TransitionHandler& HandleILoadable(bool handle);
  /// The least time for which the screen stays covered.
  TransitionHandler& AnimationDuration(float duration);
  /// `kClear` means the overlay's own colour.
  TransitionHandler& FadeColor(engine::Color color);
  /// Of the fade that covers the screen.
  TransitionHandler& FadeInDuration(float duration);
  /// Of the fade that uncovers it.
  TransitionHandler& FadeOutDuration(float duration);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  /// While false, the screen stays covered and the new scene does not wake.
  virtual TransitionHandler& AllowSceneActivation(bool allow = true);
  bool IsSceneActivationAllowed() const { return allow_done_transition; }

  /// An offer that this transition showed is done.
  virtual void CompleteOffer(ISceneOffer&) {}

  /// Ends the running transition, if any, and uncovers the screen at once. A scene that has begun to load still
  /// arrives.
  static void Stop();

 protected:
  TransitionHandler(std::string scene, float duration);

  /// Starts to cover the screen.
  virtual void PrepareTransition() = 0;
  /// All that happens behind the cover, up to `Complete`.
  virtual engine::Routine LoadAction() = 0;
  virtual void Complete();

  /// Runs `then` once the screen is covered, unless the transition has been stopped by then.
  void Cover(engine::Callback<> then);
  /// False when one of the listeners has stopped the transition.
  bool ScreenObscured() const;
  /// Goes on to the load, at once or after the ad that an offer has opened.
  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueLoadAfterAd();
  void ContinueLoad();
  /// Runs it across scene changes, and keeps this handler alive until it ends.
  void StartLoadAction(engine::Routine action);

  /// What is left of `animation_duration`.
  engine::Routine WaitForAnimation(float load_start) const;
  bool IsStopped() const { return stopped_; }

  float fade_out_duration;
  float fade_in_duration;
  float animation_duration = 0;
  bool visible_loading_ui = true;
  bool handle_loadables = true;
  bool allow_screen_obscured_event = true;
  engine::Color fade_color = engine::kClear;
  std::string target_scene;
  bool allow_done_transition = true;
  engine::Routine loadAction;

 private:
  friend class SceneLoaderBase;

  enum LoadState : std::uint8_t { loadStateAwake, loadStateWaitOfPrepare, loadStatePrepare };

  /// A valid handler also queues its start.
  bool IsValid();
  /// `step` for calling later, when it does nothing if the transition has been stopped.
  engine::Callback<> Step(engine::Callback<> step);
  void NextFrameInit();
  void ContinueLoadAfterAdsOfferDone(bool adsVisible);

  LoadState loadState = loadStateAwake;
  bool stopped_ = false;
};

}  // namespace Qor::SceneManagement
