/*
 * Turns touches on a button of the fire brigade into its action. A touch takes the focus and shows
 * the pressed picture, and lifting the finger while still on the collider leads to OnButtonPress,
 * which clicks and then picks the action by `type`. The actions hand over to the current layout,
 * the road, the garage, the store pages or another scene through their singletons, so a button
 * works only where its target exists. Many of them are also offered as named operations in
 * Describe.
 */
#include "game/firebrigade/button_controller.h"

#include <array>

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/phase.h"
#include "engine/core/prefs.h"
#include "engine/tween/placement.h"
#include "game/firebrigade/fire/window.h"
#include "game/firebrigade/game_manager.h"
#include "game/firebrigade/garage/garage.h"
#include "game/firebrigade/garage/garage_map_controller.h"
#include "game/firebrigade/pause_module.h"
#include "game/firebrigade/road/road_location.h"
#include "game/firebrigade/spare_layouts.h"
#include "game/firebrigade/store_pages.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

using engine::Vec2;
using Layout = GameManager::Scenes;
using Qor::Scenes;

namespace {

// The order counts: PlayRandomButton hands out the first two in turn, and ClickBttn numbers them
// from 1.
constexpr std::array kCarGames{Scenes::CarWash, Scenes::TireService, Scenes::Workshop};
constexpr float kBounceSeconds = 0.3f;

}  // namespace

void ButtonController::Describe(engine::Fields<ButtonController>& fields) {
  fields.Required("type", &ButtonController::type);
  fields.Add("sprites", &ButtonController::sprites);
  fields.Add("radio", &ButtonController::radio);
  fields.Add("is_enabled", &ButtonController::is_enabled);
  fields.Add("click_sound", &ButtonController::click_sound);
  fields.Add("bounce", &ButtonController::bounce);
  fields.Operation("SetButtonState", &ButtonController::SetButtonState);
  fields.Operation("SwitchRadio", &ButtonController::SwitchRadio);
  fields.Operation("ClickBttn", &ButtonController::ClickBttn);
  fields.Operation("PlayButton", &ButtonController::PlayButton);
  fields.Operation("PlayRandomButton", &ButtonController::PlayRandomButton);
  fields.Operation("MenuButton", &ButtonController::MenuButton);
  fields.Operation("PauseButton", &ButtonController::PauseButton);
  fields.Operation("ResumeButton", &ButtonController::ResumeButton);
  fields.Operation("RestartButton", &ButtonController::RestartButton);
  fields.Operation("BtnCarUp", &ButtonController::BtnCarUp);
  fields.Operation("BtnCarDown", &ButtonController::BtnCarDown);
  fields.Operation("BtnNextLocation", &ButtonController::BtnNextLocation);
  fields.Operation("BtnFirePoint", &ButtonController::BtnFirePoint);
  fields.Operation("BtnGoToFirePoint", &ButtonController::BtnGoToFirePoint);
  fields.Operation("BtnBackToGarage", &ButtonController::BtnBackToGarage);
  fields.Operation("BtnWindow", &ButtonController::BtnWindow);
  fields.Operation("BtnMenuTable", &ButtonController::BtnMenuTable);
  fields.Operation("BtnRate", &ButtonController::BtnRate);
  fields.Operation("BtnOtherGame1", &ButtonController::BtnOtherGame1);
  fields.Operation("BtnOtherGame2", &ButtonController::BtnOtherGame2);
  fields.Operation("BtnOtherGame3", &ButtonController::BtnOtherGame3);
  fields.Operation("BtnOtherGame4", &ButtonController::BtnOtherGame4);
  fields.Operation("BtnOtherGame5", &ButtonController::BtnOtherGame5);
  fields.Operation("BtnOtherGame6", &ButtonController::BtnOtherGame6);
}

void ButtonController::OnWake() {
  button_renderer = Get<engine::Sprite>();
  if (type == Button::Music) GetObject().SetActive(false);
}

void ButtonController::SetButtonState(bool enabled) {
  // ShowSprite heeds this only on a `radio` button; it does not keep the button from being
  // pressed.
  is_enabled = enabled;
  ButtonUp();
}

void ButtonController::ShowSprite(bool down) {
  if (!button_renderer || sprites.empty()) return;
  // Pictures come in pairs of up and down, and the second pair is for a radio button that is off:
  // pressed while off, it shows 2 + 1 = 3. A radio button therefore needs four pictures, a plain
  // one two.
  button_renderer->picture = sprites.at((radio && !is_enabled ? 2 : 0) + (down ? 1 : 0));
}

bool ButtonController::OnTouchDown(Vec2 point) {
  TakeFocus();
  ButtonDown();
  // Runs in real time so that buttons still bounce while the game clock stands still.
  if (bounce != 0) engine::tween::PunchScale(this, {bounce, bounce, 0}, kBounceSeconds, 6, 0.3f).InRealTime();
  // Steering must answer at the touch, not at the lift, so the press is carried out here.
  // OnTouchUp gives up the focus as it does so, and the real lift later finds none and does not
  // steer twice.
  if (type == Button::carUp || type == Button::carDown) OnTouchUp(point);
  return true;
}

bool ButtonController::OnTouchUp(Vec2 point) {
  engine::log::Info("OnTouchUp");
  // Without the focus the touch has been handled already or has left the button, so nothing is
  // pressed.
  if (!focus) return true;
  DropFocus();
  ButtonUp();
  // Lifting the finger beside the button takes the press back: the picture returns to normal and
  // no action follows.
  if (IsOnCollider(point)) OnButtonPress();
  return true;
}

bool ButtonController::OnTouchMove(Vec2 point) {
  // Sliding off the button shows it released and sliding back shows it pressed, so the picture
  // tells what a lift would do now.
  if (focus) ShowSprite(IsOnCollider(point));
  return true;
}

bool ButtonController::OnTouchExit(Vec2) {
  // Without this, a lift that still reached the button could press it after the touch had gone.
  focus = false;
  ButtonUp();
  return true;
}

// The sound comes first, before an action that may leave the scene or quit. The switch has no
// default, so a kind without a case would click and do nothing more.
void ButtonController::OnButtonPress() {
  if (click_sound) Qor::AudioController::PlaySound(click_sound);

  switch (type) {
    // Layouts
    case Button::Play:
      return PlayButton();
    case Button::DressUp:
      return GameManager::Instance->LayoutTransition(Layout::DressUp);
    case Button::Restart:
      return RestartButton();
    case Button::EscButton:
      // Goes to whichever layout is current; BaseController's own OnEsc does nothing, so a layout
      // has to override it to react.
      return GameManager::Instance->gLayout.OnEsc();

    // Within a layout
    case Button::firePoint:
      return BtnFirePoint();
    case Button::goToFirePoint:
      return BtnGoToFirePoint();
    case Button::backToGarage:
      return BtnBackToGarage();
    case Button::Pause:
      return PauseButton();
    case Button::Resume:
      return ResumeButton();
    case Button::carUp:
      return BtnCarUp();
    case Button::carDown:
      return BtnCarDown();
    case Button::nextLocation:
      return BtnNextLocation();
    case Button::window:
      return BtnWindow();
    case Button::ExitCancel:
      return MenuController::Instance->ShowExitDialogue();

    // Out of the scene
    case Button::menuTable:
      return BtnMenuTable();
    case Button::Menu:
      return MenuButton();
    case Button::CarWash:
      return Qor::GoOnTo(Scenes::CarWash);
    case Button::TireService:
      return Qor::GoOnTo(Scenes::TireService);
    case Button::Workshop:
      return Qor::GoOnTo(Scenes::Workshop);
    case Button::AirGarage:
      return Qor::GoOnTo(Scenes::AirGarageScene);
    case Button::Office:
      return Qor::GoOnTo(Scenes::Office);
    case Button::PlayRandom:
      return PlayRandomButton();

    // Out of the game
    case Button::ExitSubmit:
      return engine::life::Quit();
    case Button::rate:
      return BtnRate();
    case Button::OtherGame1:
    case Button::OtherGame2:
    case Button::OtherGame3:
    case Button::OtherGame4:
    case Button::OtherGame5:
    case Button::OtherGame6:
      // Needs the six OtherGame values to stay consecutive and in this order: OtherGame1 gives
      // index 0 and OtherGame3 gives 2.
      return BtnOtherGame(static_cast<int>(type) - static_cast<int>(Button::OtherGame1));

    // These only click.
    case Button::Sounds:
    case Button::Music:
    case Button::Settings:
    case Button::mapClick:
    case Button::test:
    case Button::alarm:
    case Button::DeepmoMap:
      return;
  }
}

void ButtonController::PlayButton() { GameManager::Instance->LayoutTransition(Layout::Garage); }

void ButtonController::MenuButton() { Qor::GoOnTo(Scenes::Map); }

void ButtonController::PauseButton() { RoadLocation::Instance->Pause(); }

void ButtonController::ResumeButton() { RoadLocation::Instance->Resume(); }

void ButtonController::BtnCarUp() { RoadLocation::Instance->ChekLineRoadCar(-1); }

void ButtonController::BtnCarDown() { RoadLocation::Instance->ChekLineRoadCar(1); }

void ButtonController::BtnNextLocation() { RoadLocation::Instance->NextLocation(); }

void ButtonController::BtnGoToFirePoint() {
  engine::log::Info("BtnGoToFirePoint");
  Garage::Instance->GoToNextLocation();
}

void ButtonController::BtnBackToGarage() { GarageMapController::Instance->CloseMap(false); }

// The Window has to sit on the same object as this button.
void ButtonController::BtnWindow() { Get<Window>()->WindowTap(); }

void ButtonController::BtnMenuTable() {
  // The clock may be stopped or slowed behind the table, and the scale is put back before the
  // scene is left. MenuButton goes to the same scene without touching it.
  engine::clock::SetScale(1);
  Qor::GoOnTo(Scenes::Map);
}

void ButtonController::BtnRate() { StorePages::OpenOwn(); }

void ButtonController::BtnOtherGame(int index) { StorePages::OpenOther(static_cast<std::size_t>(index)); }

// Works on a pause table and elsewhere: without a PauseModule among the parents there is no slide
// to stop, and only the clock and the layout change.
void ButtonController::RestartButton() {
  // A table that is still sliding in would stop the time again on arriving.
  if (const auto table = GetObject().GetInParents<PauseModule>()) table->StopSliding();
  engine::clock::SetScale(1);
  GameManager::Instance->LayoutTransition(Layout::Road);
}

/// A new player gets the two easier games first.
void ButtonController::PlayRandomButton() {
  constexpr std::string_view kKey = "FirstScene";
  const int played = engine::Prefs::GetInt(kKey);
  // Tests for exactly 0 and 1, since `played` then serves as an index into kCarGames; any other
  // stored number, even a negative one, falls through to the random choice.
  const bool is_new = played == 0 || played == 1;
  if (is_new) engine::Prefs::SetInt(kKey, played + 1);
  // With a count of 0 this opens CarWash and stores 1, and the next press opens TireService and
  // stores 2. From then on the count stays and any of the three may come, those two included.
  Qor::GoOnTo(kCarGames[is_new ? played : engine::chance::Range(0, int{kCarGames.size()})]);
}

void ButtonController::BtnFirePoint() {
  engine::log::Info("BtnFirePoint");
  // The FirePoint on the same object supplies the number, so each point on the map needs both
  // components.
  GarageMapController::Instance->ActivateFirePoint(Get<FirePoint>()->Number());
}

void ButtonController::ClickBttn(int value) {
  engine::log::Info("ClickBttn");
  // `value` counts from 1: 2 opens kCarGames[1], TireService. Numbers outside 1 to 3 are logged
  // and otherwise ignored.
  if (value >= 1 && value <= std::ssize(kCarGames)) Qor::GoOnTo(kCarGames[value - 1]);
}
