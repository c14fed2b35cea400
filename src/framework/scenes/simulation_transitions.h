#pragma once

#include "framework/scenes/transition_handler.h"

namespace engine {
class SceneLoad;
}

namespace Qor::SceneManagement {

/// What the in-place transitions have in common: black, no loading UI, and a callback instead of a load.
class InPlaceTransitionHandler : public TransitionHandler {
 protected:
  InPlaceTransitionHandler(std::string target, engine::Callback<> screen_changed, float override_duration);

  virtual void ScreenGotObscured() = 0;
  /// For the loadables, the animation and the permission to go on.
  engine::Routine WaitUntilReady(float load_start);
  /// The caller's switch runs after `Complete`, still in the dark, so that it may start sounds and transitions.
  void CompleteAndCallBack();

 private:
  void PrepareTransition() final;

  engine::Callback<> screen_changed;
};

class SimulationTransitionHandler final : public InPlaceTransitionHandler {
 public:
  /// `show_ads`, if given, runs behind the cover, and the transition waits until a full-screen ad has closed.
  SimulationTransitionHandler(engine::Callback<> screen_changed, engine::Callback<> show_ads, float override_duration);

 private:
  void ScreenGotObscured() override;
  engine::Routine LoadAction() override;

  engine::Callback<> show_ads;
};

/// Lets the offers act too, as if a scene named `transition_name` were left. An offer's scene is shown on top of the
/// present one, and the transition counts as running until the offer is done.
class SimulationTransitionOffersHandler final : public InPlaceTransitionHandler {
 public:
  SimulationTransitionOffersHandler(std::string transition_name, engine::Callback<> screen_changed,
                                    float override_duration);

  void CompleteOffer(ISceneOffer& offer) override;

 private:
  void ScreenGotObscured() override;
  void LoadOfferScene();
  engine::Routine ShowOfferScene(std::shared_ptr<engine::SceneLoad> operation);
  engine::Routine LoadAction() override;

  std::string transition_name;
};

}  // namespace Qor::SceneManagement
