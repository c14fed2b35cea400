/*
 * Runs the game as a chain of events. The first frame calls a car, its Order switches the pump on,
 * the pump's PumpOnPosition slides the gauge into view, and WheelPumped pays the reward and sends
 * the car off. CarLeft then leads to InitCar, which calls the next customer or opens the map.
 * WheelPumped is not tied to an event here, but registered as an operation.
 */
#include "game/carservice/tires/older/game_manager.h"

#include <stdexcept>

#include "engine/particles/particles.h"
#include "engine/tween/placement.h"
#include "game/carservice/tires/older/tutorial_manager.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"

namespace TireService {
namespace {

namespace tween = engine::tween;

constexpr int kLaterCustomers = 2;
constexpr float kGaugeSlideSeconds = 1;
constexpr float kPumpResetDelay = 3;

[[noreturn]] void NotImplemented(std::string_view operation) {
  throw std::logic_error(fmt::format("{} is not implemented", operation));
}

}  // namespace

void GameManager::Describe(engine::Fields<GameManager>& fields) {
  fields.Inherit<GameManagerBase>();
  fields.Required("pump", &GameManager::pump);
  fields.Required("manometer", &GameManager::manometer);
  fields.Required("frontWheelPumpPosition", &GameManager::frontWheelPumpPosition);
  fields.Required("backWheelPumpPosition", &GameManager::backWheelPumpPosition);
  fields.Required("visiblePointManometer", &GameManager::visiblePointManometer);
  fields.Required("invisiblePointManometer", &GameManager::invisiblePointManometer);
  fields.Required("congratulation", &GameManager::congratulation);
  fields.Required("wellDone", &GameManager::wellDone);
  fields.Required("counter", &GameManager::counter);
  fields.Operation("WheelPumped", &GameManager::WheelPumped);
}

void GameManager::OnWake() {
  // The first manager to wake takes the role, and a later one leaves it alone.
  if (!instance) instance.Claim(this);
}

void GameManager::OnEnable() {
  // Must come before the Listen calls, two of which need this component.
  carTireService = car->Get<Car>();
  Listen(pump, &Pump::PumpOnPosition, {this, &GameManager::PumpOnPosition});
  Listen(carTireService, &CarBase::CarLeft, {this, &GameManager::InitCar});
  Listen(carTireService, &CarBase::Order, {this, &GameManager::Order});
}

void GameManager::OnFirstFrame() {
  if (!audioPlay) NewClientAudio();
  firstStart = true;
  carTireService->GetCar();
  countQuest = kLaterCustomers;
}

void GameManager::InitCar() {
  // countQuest is 2 once the first car has been called. The first two departures bring a car each
  // and lower it to 1 and 0, and the third ends the game.
  if (countQuest == 0) return BackHangar();
  NewClientAudio();
  carTireService->GetCar();
  --countQuest;
  firstStart = false;
}

void GameManager::BackHangar() { Qor::GoOnTo(Qor::Scenes::Map); }

void GameManager::Order() {
  Qor::AudioController::PlayVoice("n-33");
  TutorialManager::Instance()->SetState(gameState::movementPump);
  // The target has to be set before the pump is switched on, because a drop is measured against
  // it. Each call shows its marker and replaces the target, so the back wheel's is the one kept.
  pump->SetPumpPositionToPumping(frontWheelPumpPosition);
  pump->SetPumpPositionToPumping(backWheelPumpPosition);
  pump->SetOn(true);
}

void GameManager::PumpOnPosition() {
  Qor::AudioController::PlayVoice("n-32");
  TutorialManager::Instance()->SetState(gameState::pumpWheel);
  tween::MoveTo(manometer, visiblePointManometer->Position(), kGaugeSlideSeconds);
}

void GameManager::WheelPumped() {
  tween::MoveTo(manometer, invisiblePointManometer->Position(), kGaugeSlideSeconds);
  counter->Calculation(reward);
  carTireService->MoveAway();
  congratulation->Play();
  wellDone->Play();
  // Reset switches the pump off and sends it home, so it has to run before the next car's Order
  // switches it on again.
  tween::AfterRealTime(kPumpResetDelay, {pump, &Pump::Reset});
}

void GameManager::CarMoveAway() { NotImplemented("CarMoveAway"); }
void GameManager::MakeOrder() { NotImplemented("MakeOrder"); }
void GameManager::ControllerHandler(SpriteTouchHandler&) { NotImplemented("ControllerHandler"); }

}  // namespace TireService
