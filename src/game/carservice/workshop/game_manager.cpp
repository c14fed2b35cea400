/*
 * Leads the player from view to view by listening to the managers' events. The garage's button
 * opens the motor view, which may call for the cogwheel or piping puzzle; a solved puzzle reports
 * back to the motor view, and a finished motor leads back to the garage. Once the car has left,
 * the task is counted and the map loads. View changes go through SwitchTo, which does its work
 * when the screen is black.
 */
#include "game/carservice/workshop/game_manager.h"

#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/tween/looks.h"
#include "game/carservice/workshop/bay/broken_motor_manager.h"
#include "game/carservice/workshop/car_repairs_manager.h"
#include "game/carservice/workshop/gears/cogwheel_manager.h"
#include "game/carservice/workshop/pipes/piping_manager.h"
#include "game/carservice/workshop/tutorial_manager.h"
#include "game/shell/level_progression.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

namespace Workshop {
namespace {

using engine::Component;
using engine::Ref;
using Qor::AudioController;

constexpr float kFadeSeconds = 1;

std::string_view AnySwappedPart() {
  constexpr std::array<std::string_view, 4> kParts = {"filter1", "filter2", "water1", "water2"};
  // The upper bound is left out, so the index runs from 0 to 3.
  return kParts[static_cast<std::size_t>(engine::chance::Range(0, static_cast<int>(kParts.size())))];
}

}  // namespace

void GameManager::Describe(engine::Fields<GameManager>& fields) {
  fields.Required("carRepairsManager", &GameManager::carRepairsManager);
  fields.Required("cogwheelManager", &GameManager::cogwheelManager);
  fields.Add("pipingManager", &GameManager::pipingManager);
  fields.Required("brokenMotorManager", &GameManager::brokenMotorManager);
  fields.Required("blackScreen", &GameManager::blackScreen);
  fields.Required("music", &GameManager::music);
  fields.Operation("BrokenMotorOver", &GameManager::BrokenMotorOver);
}

void GameManager::Init() {
  AudioController::PlayMusic(music);
  carRepairsManager->Init();
  blackScreen->GetObject().SetActive(true);
  // The first car is sent for when the black has cleared, one second after waking.
  Fade(0, {this, [this] { carRepairsManager->StartNewGame(); }});
}

void GameManager::Release() {
  // Tweens die first, so that no fade completes and calls into a manager that is being released.
  engine::tween::KillAll();
  carRepairsManager->Release();
  cogwheelManager->Release();
  if (pipingManager) pipingManager->Release();
  brokenMotorManager->Release();
}

void GameManager::OnEnable() {
  Listen(carRepairsManager, &CarRepairsManager::GameOverEvent, {this, &GameManager::GameOverCarRepair});
  Listen(carRepairsManager, &CarRepairsManager::FixMotorButtonPressedEvent, {this, &GameManager::BrokenMotor});
  Listen(cogwheelManager, &CogwheelManager::GameOverEvent, {this, &GameManager::GameOverCogwheel});
  Listen(brokenMotorManager, &BrokenMotorManager::GameOverEvent, {this, &GameManager::GameOverBrokenMotor});
  Listen(brokenMotorManager, &BrokenMotorManager::CogwheelGame, {this, &GameManager::Cogwheel});
  // What follows needs the piping manager; listeners that don't must go above this line.
  if (!pipingManager) return;
  Listen(pipingManager, &PipingManager::GameOverEvent, {this, &GameManager::GameOverPiping});
  Listen(brokenMotorManager, &BrokenMotorManager::PipingGame, {this, &GameManager::Piping});
}

void GameManager::BrokenMotor(bool newCar) {
  const Ref<Car> car = carRepairsManager->Car();
  // The hood is given the car's look before the fade, so it is ready when the motor view appears.
  brokenMotorManager->SetColorHood(car->BrokenHoodColorSprite(), car->HoodAnimator());
  SwitchTo(brokenMotorManager, {this, [this, newCar] {
                                  newCar ? brokenMotorManager->StartGame()
                                         : brokenMotorManager->Reset(AnySwappedPart());
                                }});
}

void GameManager::Cogwheel() {
  // The level is shown in the callback because ShowOnly, which runs just before it, hides the
  // levels of both puzzles.
  SwitchTo(cogwheelManager, {this, [this] {
                               cogwheelManager->ShowCurrentLevel();
                               TutorialManager::Instance()->SetState(gameState::cogwheel);
                               AudioController::PlayVoice("n-43");
                             }});
}

void GameManager::Piping() {
  SwitchTo(pipingManager, {this, [this] {
                             pipingManager->ShowCurrentLevel();
                             TutorialManager::Instance()->SetState(gameState::piping);
                             AudioController::PlayVoice("n-44");
                           }});
}

void GameManager::CarRepair() {
  SwitchTo(carRepairsManager, {this, [this] { carRepairsManager->HideFixMotorButton(); }});
}

void GameManager::GameOverCogwheel() { brokenMotorManager->gameOverWaterOil(); }

void GameManager::GameOverBrokenMotor() {
  // CarRepair only starts the fade. The garage appears after 1 second, while MotorFixed waits 2,
  // so the happy car is seen for about a second before it leaves.
  CarRepair();
  carRepairsManager->MotorFixed();
}

void GameManager::GameOverCarRepair() {
  // The exchange returns the old value: the first call gets false and goes on, a repeated one gets
  // true and stops, so the task is counted once.
  if (std::exchange(counted_, true)) return;
  GameSettings::TaskIsComplete();
  engine::log::Info("The workshop's task is complete");
  LevelProgression::UnlockNewLevel();
  Qor::GoOnTo(Qor::Scenes::Map);
}

void GameManager::BrokenMotorOver() {
  BrokenMotor(false);
  brokenMotorManager->TryStartPlayPazleGame();
}

// Whatever `alpha` was, the screen ends disabled and clear, so the next SwitchTo must enable it
// and starts from 0. `then` runs last, and in the same call, so the views are swapped before a
// frame can show the old one again.
void GameManager::Fade(float alpha, engine::Callback<> then) {
  engine::tween::FadeTo(blackScreen, alpha, kFadeSeconds).OnComplete(this, [this, then] {
    blackScreen->SetEnabled(false);
    blackScreen->color.a = 0;
    then();
  });
}

void GameManager::SwitchTo(Ref<Component> manager, engine::Callback<> then) {
  blackScreen->SetEnabled(true);
  Fade(1, {this, [this, manager, then] {
             ShowOnly(manager);
             then();
           }});
}

void GameManager::ShowOnly(Ref<Component> manager) {
  const Ref<Component> managers[] = {carRepairsManager, brokenMotorManager, cogwheelManager, pipingManager};
  for (const Ref<Component>& other : managers) {
    // The parent is switched, not the manager's own object, because the parent holds the whole
    // view. A missing piping manager is passed over.
    if (other) other->GetObject().Parent()->SetActive(other == manager);
  }
  // The puzzles' levels lie outside their views.
  cogwheelManager->HideCurrentLevel();
  if (pipingManager) pipingManager->HideCurrentLevel();
}

}  // namespace Workshop
