/*
 * Takes a wheel's bolts through a stage chosen by name. In the bolts stage, ScrewHandler accepts
 * loose bolts at their holes and, once none is missing, starts the screw stage itself. In the
 * turning stages, TurnNextBolt takes a bolt from `q` and a model from `wrenchTargets` and spawns a
 * wrench, and Wrench_boltScrewed goes on until the models run out. The two queues are taken from
 * together, so their order must match.
 */
#include "game/carservice/tires/screw_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "services/audio/audio_controller.h"

using Qor::AudioController;

namespace {

const engine::Vec3 kTowardsCamera{0, 0, -2};

bool IsShown(const engine::Ref<engine::Object>& bolt) { return bolt->IsSwitchedOn(); }

template <class T>
T TakeFirst(std::deque<T>& queue) {
  // at() throws on an empty queue, where front() would be undefined.
  T first = queue.at(0);
  queue.pop_front();
  return first;
}

}  // namespace

void ScrewManager::Describe(engine::Fields<ScrewManager>& fields) {
  fields.Required("changeWheelCamera", &ScrewManager::changeWheelCamera);
  fields.Required("screws", &ScrewManager::screws);
  fields.Required("fakeScrews", &ScrewManager::fakeScrews);
  fields.Required("helpImageManager", &ScrewManager::helpImageManager);
  fields.Add("screwPositionThreshold", &ScrewManager::screwPositionThreshold);
  fields.Required("screwPanel", &ScrewManager::screwPanel);
  fields.Required("wrenchPrefab", &ScrewManager::wrenchPrefab);
  fields.Add("indicator", &ScrewManager::indicator);
  fields.Add("blinkingComponent", &ScrewManager::blinkingComponent);
  fields.Add("onBoltsWanted", &ScrewManager::onBoltsWanted);
}

void ScrewManager::OnEnable() {
  for (const auto& screw : screws) Listen(screw, &SpriteTouchHandler::ObjTouchUp, {this, &ScrewManager::ScrewHandler});
}

void ScrewManager::StartWork(const Objects& car_bolts, std::string_view, std::string_view state) {
  engine::log::Info("{}", state);
  screwPanel->SetActive(true);
  if (blinkingComponent) blinkingComponent->TurnOff();
  SetWorkingState(state);
  // With no bolts given, both the list and the queue stay as they were.
  if (!car_bolts.empty()) {
    bolts = car_bolts;
    q.clear();
    std::ranges::copy_if(bolts, std::back_inserter(q), IsShown);
  }
  // Left alone while some remain, so the change from bolts to screw keeps the models already
  // queued.
  if (wrenchTargets.empty()) wrenchTargets.assign(fakeScrews.begin(), fakeScrews.end());

  if (gameState == GameState::bolts) {
    CountBoltsInPlace(bolts);
    onBoltsWanted();
  } else {
    StartTurning();
  }
}

void ScrewManager::SetWorkingState(std::string_view state) {
  // An unknown name keeps the current stage.
  gameState = engine::ParseEnum<GameState>(state).value_or(gameState);
}

void ScrewManager::CountBoltsInPlace(const Objects& car_bolts) {
  boltsState = true;
  countBoltsLeft = 0;
  // Goes by position, so the bolts and `screws` need at least as many entries as `fakeScrews`, or
  // at() throws. A filled hole gets a tight model, screwAmount 1, and loses its loose bolt; an
  // empty one hides its model.
  for (std::size_t hole = 0; hole < fakeScrews.size(); ++hole) {
    if (IsShown(car_bolts.at(hole))) {
      ++countBoltsLeft;
      screws.at(hole)->Deactivate();
      fakeScrews[hole]->screwAmount = 1;
    } else {
      fakeScrews[hole]->GetObject().SetActive(false);
    }
  }
}

void ScrewManager::StartTurning() {
  const bool unscrewing = gameState == GameState::unscrew;
  for (int hole = 0; hole < std::ssize(fakeScrews); ++hole) {
    fakeScrews[hole]->GetObject().SetActive(true);
    if (unscrewing || hole < countBoltsLeft) fakeScrews[hole]->screwAmount = unscrewing ? 1 : 0;
  }
  TurnNextBolt();
  AudioController::PlaySound(unscrewing ? "n-66" : "n-68");
}

void ScrewManager::TurnNextBolt() {
  tempBolt = TakeFirst(q);
  SpawnWrench(*TakeFirst(wrenchTargets), TurningState());
}

void ScrewManager::SpawnWrench(FakeScrew& target, std::string_view mode) {
  wrench = engine::Instantiate(wrenchPrefab, target.head->Position() + kTowardsCamera)->Get<TireService_2::Wrench>();
  wrench->boltScrewed += {this, &ScrewManager::Wrench_boltScrewed};
  wrench->screw = &target;
  // A mode other than "unscrew" counts as screwing, which starts from 0 instead of 1.
  wrench->unscrewing = mode == "unscrew";
  wrench->currentCamera = changeWheelCamera;
  wrench->indicator = indicator;
  target.screwAmount = wrench->unscrewing ? 1 : 0;
}

void ScrewManager::Wrench_boltScrewed() {
  // Taken before the events, so that both carry the same word even if a listener changes the
  // stage.
  const std::string state = TurningState();
  ScrewedBolt(state, *tempBolt);
  // Ends the round after as many turns as there were empty holes: with five holes and three
  // filled, the count goes to 4, then 5, and the second turn clears the queues.
  if (boltsState && ++countBoltsLeft == std::ssize(fakeScrews)) {
    q.clear();
    wrenchTargets.clear();
    boltsState = false;
    countBoltsLeft = 0;
  }
  if (!wrenchTargets.empty()) return TurnNextBolt();
  if (!WorkFinished) return;
  // Tidied up before the event, so that a listener can start the next stage without having its
  // help picture hidden.
  if (blinkingComponent) blinkingComponent->TurnOff();
  helpImageManager->HideAllImages();
  WorkFinished(state);
}

void ScrewManager::ScrewHandler(SpriteTouchHandler& handler) {
  auto* const screw = dynamic_cast<TireService_2::Screw*>(&handler);
  // The cast gives null for a handler of another type, and a bolt counts only near its own hole.
  if (!screw || glm::distance(screw->GetObject().XY(), screw->target->XY()) >= screwPositionThreshold) return;
  screw->Deactivate();
  AudioController::PlaySound("knopka");
  screw->fakeScrew->screwAmount = 0;
  for (const auto& bolt : bolts) {
    if (bolt->Name() == screw->Name()) bolt->SetActive(true);
  }
  if (!std::ranges::all_of(bolts, IsShown)) return;
  helpImageManager->HideAllImages();
  // Passes its own list so that the queue is rebuilt, because it held just the bolts that were in
  // place at the start.
  if (gameState == GameState::bolts) StartWork(bolts, {}, "screw");
}
