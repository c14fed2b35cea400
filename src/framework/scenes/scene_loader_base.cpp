/*
 * Holds the loader's shared state and lets one transition through at a time. ApplyTransition
 * stores a handler, which makes IsLoadingLevel true and has further ones refused until
 * CompleteTransition clears it. In between, the handler can use the calls here to ask the offers,
 * run the loadables and report progress. Offers are made when first needed and asked by falling
 * priority; one of them may take over the load, or register a loadable for it.
 */
#include "framework/scenes/scene_loader_base.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "framework/core/awake_static.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/qor_settings.h"
#include "framework/scenes/load_resources.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_transitions.h"
#include "framework/scenes/simulation_transitions.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor::SceneManagement {
namespace {

using namespace loader_log;
using Offer = std::shared_ptr<ISceneOffer>;

struct State {
  std::vector<std::shared_ptr<ILoadable>> loaddable_list;
  std::vector<Offer (*)()> offer_makers;
  bool offers_made = false;
  // Sorted by rising priority, which Insert relies on and keeps up.
  std::vector<Offer> offers_list;
  SafeEvent<> screenObscured;
  engine::Event<float> OnLoadProgressChange;
  std::string suspended_scene;
  std::string previous_scene{SceneLoaderBase::none_scene};
  // Null when no transition runs; IsLoadingLevel has no other flag.
  Transition transition_handler;
};

engine::PerRun<State> state;

std::string Describe(const ISceneOffer& offer) { return engine::TypeName(typeid(offer)) + ":" + offer.OfferScene(); }

bool SortByPriority(const Offer& x, const Offer& y) { return x->priority() < y->priority(); }

bool IsRegistered(const Offer& offer) { return std::ranges::count(state->offers_list, offer) > 0; }

// Goes behind those of equal priority. As AskAll walks the list backwards, the latest of equals is
// asked first: a new 40 added to 10, 40, 50 lands just before the 50 and is asked ahead of the
// older 40.
void Insert(Offer offer) {
  const auto place = std::ranges::upper_bound(state->offers_list, offer, SortByPriority);
  state->offers_list.insert(place, std::move(offer));
}

// Pass a reference from a copy of the list, as AskAll does: erasing from the list itself would
// otherwise pull the offer away while it is in use.
OfferReply Ask(const Offer& offer, const std::string& current_scene, const std::string& target_scene) {
  if (!offer->IsValid()) {
    Log("Check Scene Offers removed invalid: {}", Describe(*offer));
    std::erase(state->offers_list, offer);
    return OfferReply::Skipped;
  }
  OfferReply reply = OfferReply::Skipped;
  // An offer that throws stays registered and counts as skipped, so the next one gets its turn.
  Try("offer", [&] { reply = offer->TryShow(current_scene, target_scene); });
  return reply;
}

/// From the highest priority down, until one takes the load.
OfferReply AskAll(const std::string& current_scene, const std::string& target_scene) {
  const std::vector<Offer> offers = state->offers_list;  // an offer may add or remove others
  if (offers.empty()) {
    Log("Check Scene Offers skipped, offers not found");
  } else {
    Log("Check Scene Offers found: {}", offers.size());
  }
  for (const Offer& offer : offers | std::views::reverse) {
    // An offer asked earlier in this round may have removed this one. Offers added during the
    // round are not in the copy and wait for the next check.
    if (!IsRegistered(offer)) continue;
    const OfferReply reply = Ask(offer, current_scene, target_scene);
    if (reply == OfferReply::ShownNoAds) {
      // Reads the target anew, because the offer may have changed it through SetTargetScene while
      // target_scene still holds the old one.
      Log("Scene Offer redirect to {}: {}", SceneLoaderBase::GetTargetSceneName(), Describe(*offer));
      return reply;
    }
    if (reply == OfferReply::ShowWithAds) {
      Log("Scene Offer Shown with Ads: {}", Describe(*offer));
      return reply;
    }
  }
  Log("All Offers are checked and skipped");
  return OfferReply::Skipped;
}

}  // namespace

Transition SceneLoaderBase::SwitchToScene(std::string_view target_scene, float fade_duration) {
  return ApplyTransition(std::make_shared<TransitionHandlerMain>(std::string(target_scene), fade_duration));
}

Transition SceneLoaderBase::SwitchToScene(std::string_view target_scene, TransitionMethod transition_type,
                                          float fade_duration) {
  if (transition_type == TransitionMethod::Default) transition_type = QorSettings::settings().transition_method;
  // No fade is passed as 0, since a negative time would mean the duration from the settings.
  return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Transition SceneLoaderBase::SwitchViaEmpty(std::string_view target_scene) {
  return ApplyTransition(std::make_shared<TransitionViaEmpty>(std::string(target_scene)));
}

Transition SceneLoaderBase::SimulateTransition(engine::Callback<> on_screen_obscured, engine::Callback<> show_ads,
                                               float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured),
                                                                       std::move(show_ads), override_duration));
}

Transition SceneLoaderBase::SimulateTransition(std::string name, engine::Callback<> on_screen_obscured,
                                               float override_duration) {
  return ApplyTransition(std::make_shared<SimulationTransitionOffersHandler>(
      std::move(name), std::move(on_screen_obscured), override_duration));
}

// The handler must not be null when no transition runs. Its IsValid is asked before it is stored,
// so IsLoadingLevel is still false during that call. While another transition runs, the new
// handler is not asked at all.
Transition SceneLoaderBase::ApplyTransition(const Transition& handler) {
  if (IsLoadingLevel()) {
    Error("There is still a transition to the scene, so the next transition is impossible!");
  } else if (TransitionHandler& next = *handler; next.IsValid()) {
    state->transition_handler = handler;
    Log("Apply {}: {}", engine::TypeName(typeid(next)), next.target_scene);
  }
  return state->transition_handler;
}

void SceneLoaderBase::SwithToFirstScene() { SwitchToScene(first_scene()); }

void SceneLoaderBase::StaticAwake() {
  AwakeStatic::Done();
  if (GetCurrentSceneName() == zero_scene) {
    // By then all other start-up hooks have registered their loadables.
    CoroutineHandler::Start(engine::EndOfFrame{}, &SwithToFirstScene, false);
  } else if (Utility::EditorBridge::isEditor()) {
    // Reached when a run in the editor begins in a scene other than the start-up one.
    CanvasConstructor::CreateEventSystemIfNotExist();
  }
}

bool SceneLoaderBase::IsLoadingLevel() { return state->transition_handler != nullptr; }
Transition SceneLoaderBase::GetTransitionHandler() { return state->transition_handler; }

std::string SceneLoaderBase::GetCurrentSceneName() { return engine::scenes::Active().Name(); }

// Reads the handler's own field, so a change by SetTargetScene shows at once.
std::string SceneLoaderBase::GetTargetSceneName() {
  return IsLoadingLevel() ? state->transition_handler->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(std::string scene) {
  if (IsLoadingLevel()) {
    state->transition_handler->target_scene = std::move(scene);
  } else {
    Error("You can set the target scene only when switching the scene transition.");
  }
}

std::string SceneLoaderBase::GetPreviousSceneName() { return state->previous_scene; }
std::string SceneLoaderBase::GetSuspendedSceneName() { return state->suspended_scene; }

// With the start-up scene active, at build index 0, both its own name and "none" give true; with
// any other scene, "none" matches only a scene of that name.
bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
  const engine::Scene& active = engine::scenes::Active();
  return engine::EqualsIgnoringCase(active.Name(), scene_name) ||
         (active.BuildIndex() == 0 && engine::EqualsIgnoringCase(scene_name, none_scene));
}

std::string SceneLoaderBase::first_scene() { return QorSettings::settings().first_scene_name; }
float SceneLoaderBase::transition_duration() { return QorSettings::settings().transition_duration; }

SafeEvent<>& SceneLoaderBase::OnScreenObscured() { return state->screenObscured; }
engine::Event<float>& SceneLoaderBase::OnLoadProgressChange() { return state->OnLoadProgressChange; }

void SceneLoaderBase::ScreenObscured() { state->screenObscured.Invoke(); }

void SceneLoaderBase::ChangeLoadProgress(float percent) {
  // A listener that throws is logged here and does not break off the transition that reports.
  Try("OnLoadProgressChange", [&] { state->OnLoadProgressChange(percent); });
}

// From here on the next transition is accepted. Whoever still holds the pointer keeps the old
// handler alive.
void SceneLoaderBase::CompleteTransition() { state->transition_handler = nullptr; }

// Offers

void SceneLoaderBase::AddOfferMaker(OfferMaker make) { state->offer_makers.push_back(make); }

void SceneLoaderBase::InitializeSceneOffers() {
  // The flag is set before the makers run, so a maker that calls AddOffer does not start them all
  // over again. They run once, so a maker has to be registered before the offers are first needed.
  if (std::exchange(state->offers_made, true)) return;
  for (const OfferMaker make : state->offer_makers) {
    // Each maker has its own Try, so one that fails costs no more than its own offer.
    Try("create offer", [&] {
      if (Offer offer = make(); !offer->IsEmpty()) Insert(std::move(offer));
    });
  }
  Log("Initialize Scene Offers count: {}", state->offers_list.size());
}

// Being a copy, it lets RemoveOffers take offers out of the list while it loops.
std::vector<Offer> SceneLoaderBase::Offers() { return state->offers_list; }

void SceneLoaderBase::AddOffer(Offer offer) {
  if (offer->IsEmpty() || IsRegistered(offer)) return;
  // Makes the other offers first. That way the list stays empty until offers_made is set, which is
  // what lets RemoveOffer return early.
  InitializeSceneOffers();
  Log("Add Scene Offer: {}", Describe(*offer));
  Insert(std::move(offer));
}

// The offer must still be alive for the log line. Erasing it may destroy it, if the list held the
// last reference.
void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
  if (!offer || !state->offers_made) return;
  Log("Remove Scene Offer: {}", Describe(*offer));
  std::erase_if(state->offers_list, [&](const Offer& other) { return other.get() == offer; });
}

// Say a transition from A to B is taken over by an offer that answers ShownNoAds and leads to its
// scene C: the suspended scene becomes B and the previous one A. On leaving C while that offer is
// still registered, C is refused, so the previous scene stays A. Any other reply clears the
// suspended scene.
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
  InitializeSceneOffers();
  const OfferReply reply = AskAll(current_scene, target_scene);
  // AskAll is finished with target_scene by now, so it can be moved from.
  state->suspended_scene = reply == OfferReply::ShownNoAds ? std::move(target_scene) : std::string{};
  TrySetPreviousSceneName(current_scene);
  return reply;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
  const auto shows_it = [&](const Offer& offer) { return offer->OfferScene() == scene; };
  if (std::ranges::any_of(state->offers_list, shows_it)) return false;
  state->previous_scene = scene;
  return true;
}

// Loadables

std::vector<std::shared_ptr<ILoadable>>& SceneLoaderBase::Loadables() { return state->loaddable_list; }

// Duplicates are not filtered out: adding the same unfinished loadable twice lists it twice.
void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (loadable && !loadable->isDone()) Loadables().push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
  // Goes on by identifier, so others that share it are removed as well. One that is done is left
  // for IsResourcesAreWaiting to clear.
  if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  if (identifier.empty()) return;
  // Loops over a copy, because the erasing below would invalidate the iterators, and Dispose may
  // run code that changes the list. The copy also keeps each loadable alive until the loop ends.
  for (const auto& loadable : std::vector(Loadables())) {
    if (loadable->identifier() != identifier) continue;
    // If Dispose throws, that is logged and the loadable is still taken off the list.
    Try("Loadable", [&] { loadable->Dispose(); });
    std::erase(Loadables(), loadable);
  }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
  // One unfinished loadable keeps the whole list, finished ones included. An empty list counts as
  // all done.
  if (!std::ranges::all_of(Loadables(), &ILoadable::isDone)) return true;
  Loadables().clear();
  return false;
}

engine::Routine SceneLoaderBase::LoadResourcesAction() {
  // Hands over the accessor and not a copy, so that Run can see loadables that are added while it
  // works.
  if (IsResourcesAreWaiting()) return LoadResources::Run(&Loadables);
  Log("Not found waiting respurces for target scene");
  return {};
}

}  // namespace Qor::SceneManagement
