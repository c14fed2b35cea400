/*
 * Keeps at most one hint waiting, on a single timer. SetState first clears what is running through
 * SwitchOff and then starts the wait for its own hint, so repeated calls put the hint off. Once
 * shown, a hint stays until the next SetState or SwitchOff.
 */
#include "game/carservice/tires/older/tutorial_manager.h"

#include <utility>

#include "engine/tween/placement.h"
#include "game/carservice/game_settings.h"
#include "services/audio/audio_controller.h"

namespace TireService {
namespace {

namespace tween = engine::tween;

constexpr float kFirstDragWait = 1;
constexpr float kFirstPushWait = 2;
constexpr float kPulseSwell = 0.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void TutorialManager::Describe(engine::Fields<TutorialManager>& fields) {
  fields.Required("fingerSwipeTutorial", &TutorialManager::fingerSwipeTutorial);
  fields.Required("fingerTouchTutorial", &TutorialManager::fingerTouchTutorial);
  fields.Required("pump", &TutorialManager::pump);
  fields.Add("timeWait", &TutorialManager::timeWait);
}

void TutorialManager::OnWake() {
  if (!instance) instance.Claim(this);
}

void TutorialManager::OnFirstFrame() {
  startPumpScale = pump->LocalScale();
  // Both are true on a first game, and SetState uses up each one separately.
  firstMovementPump = firstPumpWheel = GameSettings::FirstGameState(firstGame::firstTireService);
}

void TutorialManager::SwitchOff() {
  // The timer goes first, so that no waiting hint can start. The old tweens must end before the
  // new one begins, or it would be stopped with them. A pulse may be cut off part-way, hence the
  // return to the starting scale.
  timer.Kill();
  tween::KillAllOf(pump);
  tween::ScaleTo(pump, startPumpScale, kSettleSeconds);
  fingerSwipeTutorial->Off();
  fingerTouchTutorial->Off();
}

void TutorialManager::SetState(gameState state) {
  SwitchOff();
  switch (state) {
    case gameState::movementPump:
      // On a first game the first wait is 1 second, and later ones last timeWait, 5 by default.
      // The flag is spent even if the player acts before the hint shows.
      timer = tween::AfterRealTime(std::exchange(firstMovementPump, false) ? kFirstDragWait : timeWait,
                                   {this, &TutorialManager::HintDrag});
      break;
    case gameState::pumpWheel:
      timer = tween::AfterRealTime(std::exchange(firstPumpWheel, false) ? kFirstPushWait : timeWait,
                                   {this, &TutorialManager::HintPush});
      break;
    case gameState::carMoveAway:
      // No hint follows here. The first finished wheel marks the first game as over.
      if (GameSettings::FirstGameState(firstGame::firstTireService)) {
        GameSettings::FirstGameOver(firstGame::firstTireService);
      }
      break;
  }
}

void TutorialManager::HintDrag() {
  // Swells by 0.2 on each axis, say from 1 to 1.2, and back. It has no end of its own, so
  // SwitchOff has to stop it.
  tween::ScaleTo(pump, startPumpScale + kPulseSwell, kPulseSeconds)
      .Loops(engine::Tween::kForever, engine::LoopKind::Yoyo);
  fingerSwipeTutorial->On();
}

void TutorialManager::HintPush() {
  fingerTouchTutorial->On();
  Qor::AudioController::PlayVoice("n-34");
}

}  // namespace TireService
