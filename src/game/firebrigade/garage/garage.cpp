/*
 * Runs one visit to the garage, which takes one of two courses. On a first entry the map is set up
 * and the alarm goes off after a second; a choice on the map, or the direct way to the road, then
 * closes the map and changes the layout. Back from the dress-up, the map is left alone and the
 * truck turns out by itself. Departures from the map pass through one guard, and `twn` holds the
 * step still to come, which `Release` cancels.
 */
#include "game/firebrigade/garage/garage.h"

#include "game/firebrigade/garage/animation_controller_garage.h"
#include "game/firebrigade/garage/garage_map_controller.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Layout = GameManager::Scenes;
using Qor::AudioController;

namespace {

constexpr float kCarScale = 0.75f;
constexpr float kAlarmVolume = 0.3f;

// Seconds
constexpr float kAlarmDelay = 1;
constexpr float kMapClosing = 1;
constexpr float kAfterBark = 5;
constexpr float kTurnOut = 7.5f;

}  // namespace

void Garage::Describe(Fields<Garage>& fields) {
  fields.Inherit<BaseController>();
  fields.Required("animationController", &Garage::animationController);
  fields.Required("btnMenu", &Garage::btnMenu);
  fields.Required("car", &Garage::car);
  fields.Required("animationDog", &Garage::animationDog);
  fields.Required("music", &Garage::music);
  fields.Required("alarm", &Garage::alarm);
  fields.Add("onTurnOut", &Garage::onTurnOut);
}

void Garage::Init() {
  car->SetLocalScale(kCarScale);
  AudioController::PlayMusic(music->GetClip());
  // Clears the mark of an earlier departure; left set, it would make `BeginDeparture` refuse this
  // whole visit.
  isTransition = false;
  btnMenu->SetActive(true);
  if (backFromDressUp) {
    RingAlarm();
    GoBackDressUP();
  } else {
    animationController->Init();
    GarageMapController::Instance->Init();
    StartAlarm(kAlarmDelay);
  }
}

void Garage::Release() {
  backFromDressUp = false;
  twn.Kill();
  GarageMapController::Instance->Release();
}

void Garage::OnEsc() {
  // Once a departure has begun, leaving for the map would compete with the layout change already
  // waiting in `twn`.
  if (!isTransition) Qor::GoOnTo(Qor::Scenes::Map);
}

void Garage::StartAlarm(float delay) {
  const auto go_off = [this] {
    animationController->GetAlarmAnimation("On", true);
    GarageMapController::Instance->MapFonAlarm().SetActive(true);
    RingAlarm();
  };
  tween::AfterRealTime(delay, {this, go_off});
}

void Garage::RingAlarm() { AudioController::PlaySound(alarm->GetClip(), Qor::StreamGroup::FX, kAlarmVolume, true); }

bool Garage::BeginDeparture() {
  // Reads the old value and sets the new one in one step: the first call finds false and goes on,
  // a second finds true and stops.
  if (std::exchange(isTransition, true)) return false;
  btnMenu->SetActive(false);
  GarageMapController::Instance->CloseMap(true);
  return true;
}

void Garage::GoToDressUP() {
  if (!BeginDeparture()) return;
  twn = tween::AfterRealTime(kMapClosing, {this, [] { GameManager::Instance->LayoutTransition(Layout::DressUp); }});
}

void Garage::GoToNextLocation() {
  if (!BeginDeparture()) return;
  // Told at the start, so listeners have 1 + 5 = 6 seconds before the road, and 7.5 seconds on the
  // way back from the dress-up.
  onTurnOut();
  twn = Sequence(this)
            .ThenWait(kMapClosing)
            .ThenCall(this, [this] { AudioController::PlaySound(animationDog->GetClip()); })
            .ThenWait(kAfterBark)
            .ThenCall(this, [] { GameManager::Instance->LayoutTransition(Layout::Road); })
            .InRealTime();
}

void Garage::GoBackDressUP() {
  animationController->SetAnimation("MainAnimation", false);
  onTurnOut();
  const auto depart = [this] {
    backFromDressUp = false;
    // Shrinks the truck to nothing for the change of layout; the next `Init` brings it back to
    // 0.75.
    car->SetLocalScale(0);
    GameManager::Instance->LayoutTransition(Layout::Road);
  };
  twn = tween::AfterRealTime(kTurnOut, {this, depart});
}
