#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/safe_event.h"
#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"
#include "framework/scenes/transition_handler.h"

namespace Qor {
enum class TransitionMethod : int;
}

namespace Qor::SceneManagement {

/// Changes scene behind a fade, one transition at a time, and keeps the offers and loadables that take part in it.
class SceneLoaderBase {
 public:
  static constexpr std::string_view zero_scene = "InitScene";
  static constexpr std::string_view none_scene = "None";
  static constexpr std::string_view transition_simulation = "Simulation-Scene";

  // Each of these answers with the running transition: after a refusal, which is logged, that is another one or null.
  // A negative time means the settings' `transition_duration`.

  static Transition SwitchToScene(std::string_view target_scene, float fade_duration = -1);
  static Transition SwitchToScene(std::string_view target_scene, TransitionMethod transition_type, float fade_duration);
  static Transition SwitchViaEmpty(std::string_view target_scene);
  /// Loads nothing: `on_screen_obscured` makes its changes just as the black screen starts to clear.
  static Transition SimulateTransition(engine::Callback<> on_screen_obscured, engine::Callback<> show_ads,
                                       float override_duration);
  /// The same with offers, and reported as the screen `name`.
  static Transition SimulateTransition(std::string name, engine::Callback<> on_screen_obscured,
                                       float override_duration);
  static Transition ApplyTransition(const Transition& handler);

  static void SwithToFirstScene();
  static void StaticAwake();

  /// From the call until the screen starts to clear.
  static bool IsLoadingLevel();
  static Transition GetTransitionHandler();

  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  /// The active scene's when no transition runs.
  static std::string GetTargetSceneName();
  static void SetTargetScene(std::string scene);
  /// The last one left that was no offer's.
  static std::string GetPreviousSceneName();
  /// Where the transition was heading that an offer took over; otherwise empty.
  static std::string GetSuspendedSceneName();
  /// Ignores case. The start-up scene also answers to "None".
  static bool IsSceneActive(std::string_view scene_name);
  static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }
  static std::string first_scene();
  static float transition_duration();

  /// The screen is covered, and the old scene is still there.
  static SafeEvent<>& OnScreenObscured();
  /// From 0 to 1. It may jump back after the loadables.
  static engine::Event<float>& OnLoadProgressChange();

  // Offers

  /// For a module's `Register…` function: the loader makes one `Offer` when it first needs its offers.
  template <std::derived_from<ISceneOffer> Offer>
  static void InitializeSceneOffer() {
    AddOfferMaker([]() -> std::shared_ptr<ISceneOffer> { return std::make_shared<Offer>(); });
  }

  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const ISceneOffer* offer);

  template <class T>
  static void RemoveOffers() {
    for (const auto& offer : Offers()) {
      if (dynamic_cast<T*>(offer.get())) RemoveOffer(offer.get());
    }
  }

  template <class T>
  static std::shared_ptr<T> FindOffer() {
    InitializeSceneOffers();
    return FirstOf<T>(Offers());
  }

  // Loadables, which the next transition runs in the order of adding

  /// Ignores one that is done.
  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  /// These dispose of all that have the identifier.
  static void RemoveLoadable(const ILoadable* loadable);
  static void RemoveLoadable(const std::string& identifier);

  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    return FirstOf<T>(Loadables());
  }

  /// When none is, the list is emptied.
  static bool IsResourcesAreWaiting();

  // The handlers' calls

  static void ScreenObscured();
  static void ChangeLoadProgress(float percent);
  static void CompleteTransition();
  /// Takes copies, since an offer may overwrite the transition's target.
  static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
  /// Refuses an offer's scene.
  static bool TrySetPreviousSceneName(const std::string& scene);
  /// Empty when nothing waits.
  static engine::Routine LoadResourcesAction();

 private:
  using OfferMaker = std::shared_ptr<ISceneOffer> (*)();

  template <class T, class Item>
  static std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<Item>>& items) {
    for (const auto& item : items) {
      if (auto found = std::dynamic_pointer_cast<T>(item)) return found;
    }
    return nullptr;
  }

  static void AddOfferMaker(OfferMaker make);
  static void InitializeSceneOffers();
  /// A copy, by rising priority.
  static std::vector<std::shared_ptr<ISceneOffer>> Offers();
  static std::vector<std::shared_ptr<ILoadable>>& Loadables();
};

}  // namespace Qor::SceneManagement

namespace Qor {
using SceneManagement::SceneLoaderBase;
}
