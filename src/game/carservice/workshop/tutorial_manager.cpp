/*
 * Chooses, delays and hides the hint for the present step. SetState clears the last hint and then
 * takes one of two ways: PointWith shows a finger object, at once or through the Timer routine,
 * while HelpLater keeps a tween that asks another manager to show its own help. Piping hints go
 * out as events. SwitchOff undoes both ways, whether the hint is still waiting or already showing.
 */
#include "game/carservice/workshop/tutorial_manager.h"

#include "engine/core/log.h"
#include "game/carservice/game_settings.h"
#include "game/carservice/workshop/bay/broken_motor_manager.h"
#include "game/carservice/workshop/bay/water_oil.h"

namespace Workshop {

void TutorialManager::Describe(engine::Fields<TutorialManager>& fields) {
  fields.Required("fingerCarRepairFixButtonTouch", &TutorialManager::fingerCarRepairFixButtonTouch);
  fields.Required("fingerFixButtonCogwheelTouch", &TutorialManager::fingerFixButtonCogwheelTouch);
  fields.Required("fingerCogwheelSwipe", &TutorialManager::fingerCogwheelSwipe);
  fields.Add("timeWait", &TutorialManager::timeWait);
  fields.Required("waterOilManager", &TutorialManager::waterOilManager);
  fields.Required("brokenMotorManager", &TutorialManager::brokenMotorManager);
}

void TutorialManager::OnWake() {
  // The first manager to wake keeps the place while it exists; a later one does not replace it.
  if (!Instance()) instance.Claim(this);
}

void TutorialManager::OnFirstFrame() {
  for (const firstGame game : engine::ValuesOf<firstGame>()) {
    // Goes by the order of the enum, so moving a value of firstGame across firstBrokenMotorGame
    // changes which ones are marked here.
    if (game <= firstGame::firstBrokenMotorGame) GameSettings::FirstGameOver(game);
  }
}

void TutorialManager::SetState(gameState next) {
  engine::log::Info("TutorialManager.SetState {}", engine::NameOf(next));
  // Has to be set before the switch below, because IsDueAtOnce looks the present state up.
  state = next;
  SwitchOff();
  switch (state) {
    case gameState::carRepairBrokenMotorFixButton:
      return PointWith(fingerCarRepairFixButtonTouch);
    case gameState::brokenMotorCogwheel:
      return PointWith(fingerFixButtonCogwheelTouch);
    case gameState::cogwheel:
      return PointWith(fingerCogwheelSwipe);
    case gameState::brokenMotorNewDetails:
      return HelpLater({this, [this] { brokenMotorManager->ShowHelpNewDetails(); }});
    case gameState::brokenMotorWaterOil:
      return HelpLater({this, [this] { waterOilManager->ShowHelp(); }});
    case gameState::piping:
      // Unlike PointWith, this does not record the state as shown, so while firstWorkshop holds,
      // each call with `piping` points at once.
      return IsDueAtOnce() ? ShowHelpPiping() : HelpLater({this, [this] { ShowHelpPiping(); }});
    default:
      return;
  }
}

void TutorialManager::SwitchOff() {
  // Raised without a condition, since piping help can show without any tween having been made.
  HideHelpPiping();
  // A tween that has already called is still held here, and that is how help on show gets hidden.
  if (tween) {
    waterOilManager->HideHelp();
    brokenMotorManager->HideHelpNewDetails();
    ResetTween();
  }
  // Stopped before the finger is hidden; a routine left waiting would bring its finger up during a
  // later step.
  Timer.Stop();
  if (currentObject) currentObject->SetActive(false);
  currentObject = nullptr;
}

bool TutorialManager::IsDueAtOnce() const {
  return GameSettings::FirstGameState(firstGame::firstWorkshop) && !shown_at_once_.contains(state);
}

void TutorialManager::PointWith(engine::Ref<engine::Object> finger) {
  if (IsDueAtOnce()) {
    shown_at_once_.insert(state);
    Show(finger);
  } else {
    // Kept in Timer so that SwitchOff can stop the wait.
    Timer = Start(timer(finger));
  }
}

engine::Routine TutorialManager::timer(engine::Ref<engine::Object> finger) {
  co_await engine::Seconds{timeWait};
  Show(finger);
}

void TutorialManager::Show(engine::Ref<engine::Object> finger) {
  currentObject = finger;
  finger->SetActive(true);
}

void TutorialManager::HelpLater(engine::Callback<> help) {
  tween = engine::tween::AfterRealTime(timeWait, std::move(help));
}

void TutorialManager::ResetTween() {
  // Needs a tween to be present; SwitchOff checks that before it calls.
  tween->Kill();
  tween.reset();
}

}  // namespace Workshop
