/*
 * Takes one customer's car through its visit. StartNewGame brings it in, its Order event puts up
 * the repair button, and the press goes out as FixMotorButtonPressedEvent. Once the motor is done,
 * HideFixMotorButton and MotorFixed are called from outside, the car drives off and GameOverEvent
 * ends the visit. A second path swaps body parts: broken ones are dragged to the bin and counted,
 * then new ones from the panel are matched by type and distance.
 */
#include "game/carservice/workshop/car_repairs_manager.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "framework/core/delayed_call_handler.h"
#include "game/carservice/car/kit_details.h"
#include "game/carservice/workshop/bay/engine_parts.h"
#include "game/carservice/workshop/details_controller.h"
#include "game/carservice/workshop/panels/panel_controller.h"
#include "game/carservice/workshop/stage_helpers.h"
#include "game/carservice/workshop/trashcan.h"
#include "game/carservice/workshop/tutorial_manager.h"
#include "services/audio/audio_controller.h"

namespace Workshop {
namespace {

using Qor::AudioController;
using Qor::DelayedCallHandler;

constexpr int kBrokenMotorCode = 2;
constexpr int kFirstGreeting = 17, kLastGreeting = 19;
constexpr int kMoodTrack = 1;
constexpr float kPauseBeforeLeaving = 2;
constexpr float kPauseBeforeNewDetails = 1;
constexpr float kFittingDistance = 2;

const engine::Picture& PictureOf(const KitDetails& kit, DetailType type) {
  switch (type) {
    case DetailType::trunk:
      return kit.Trunk();
    case DetailType::hood:
      return kit.Hood();
    case DetailType::roof:
      return kit.Roof();
    case DetailType::bottom:
      return kit.Bottom();
    default:
      return kit.Door();
  }
}

}  // namespace

void CarRepairsManager::Describe(engine::Fields<CarRepairsManager>& fields) {
  fields.Required("car", &CarRepairsManager::car);
  fields.Required("ButtonFixMotor", &CarRepairsManager::ButtonFixMotor);
  fields.Add("audioPlay", &CarRepairsManager::audioPlay);
  fields.Add("onFixed", &CarRepairsManager::onFixed);
  fields.Add("trashcan", &CarRepairsManager::trashcan);
  fields.Add("radiusTrashcan", &CarRepairsManager::radiusTrashcan);
  fields.Add("kits", &CarRepairsManager::kits);
  fields.Add("panel", &CarRepairsManager::panel);
  fields.Add("newDetail", &CarRepairsManager::newDetail);
}

void CarRepairsManager::OnEnable() {
  if (!car) return;
  Listen(car, &CarBase::Order, {this, &CarRepairsManager::MakeOrder});
  Listen(car, &CarBase::CarLeft, {this, &CarRepairsManager::CarMoveAway});
  Listen(ButtonFixMotor, &SpriteTouchHandler::ObjTouchUp, {this, &CarRepairsManager::FixMotorButton});
  for (const auto& part : car->brokenDetails) {
    Listen(part, &DetailsController::TouchUpEvent, {this, &CarRepairsManager::ControllerBrokenDetail});
  }
}

void CarRepairsManager::Init() {
  firstStart = true;
  GetObject().SetActive(true);
}

void CarRepairsManager::Release() {
  engine::log::Info("The garage is released");
  // Listening ends first, so that moving the car below can't call back into this manager.
  StopListening();
  car->transformPositionCarStartPoint();
  car->SetEnabled(true);
  // CarMoveAway checks this, so a departure still waiting out its pause finds no car and ends
  // there.
  car = nullptr;
  ButtonFixMotor->GetObject().SetActive(false);
  GetObject().SetActive(false);
}

void CarRepairsManager::GetNewCar() {
  engine::log::Info("A new car comes");
  car->GetObject().SetActive(true);
  // With `audioPlay` set, the first car after Init uses up `firstStart` in silence and later ones
  // are greeted. Without it the first is greeted too.
  if (audioPlay && firstStart) {
    firstStart = false;
  } else {
    newClientAudio();
  }
  car->SetBrokenDetails({kBrokenMotorCode});
  car->carAnimation->Play("Sad", engine::Rig::kLoop, kMoodTrack);
  car->GetCar();
}

void CarRepairsManager::newClientAudio() {
  // Range leaves out its upper bound, hence the + 1: the voices are n-17, n-18 and n-19.
  AudioController::PlayVoice(fmt::format("n-{}", engine::chance::Range(kFirstGreeting, kLastGreeting + 1)));
}

void CarRepairsManager::MakeOrder() {
  if (!car->BrokenMotor()) return MotorFixed();
  ButtonFixMotor->GetObject().SetActive(true);
  AudioController::PlayVoice("n-42");
  TutorialManager::Instance()->SetState(gameState::carRepairBrokenMotorFixButton);
}

void CarRepairsManager::FixMotorButton(SpriteTouchHandler& button) {
  button.GetObject().SetActive(false);
  FixMotorButtonPressedEvent(true);
}

void CarRepairsManager::HideFixMotorButton() {
  ButtonFixMotor->GetObject().SetActive(false);
  car->HideSmoke();
  car->carAnimation->Play("Happy", engine::Rig::kLoop, kMoodTrack);
  onFixed();
}

void CarRepairsManager::MotorFixed() {
  DelayedCallHandler::Invoke({this,
                              [this] {
                                TutorialManager::Instance()->SwitchOff();
                                engine::log::Info("The motor is fixed");
                                CarMoveAway();
                              }},
                             kPauseBeforeLeaving);
}

// Reached from the pause in MotorFixed and from the car's own CarLeft event. `gone_` turns true
// when the drive has ended, and before GameOverEvent, so a listener that leads back here is
// ignored.
void CarRepairsManager::CarMoveAway() {
  engine::log::Info("The car is sent away");
  if (!car || gone_) return;
  car->MoveAway("Riding", {this, [this] {
                             gone_ = true;
                             car->GetObject().SetActive(false);
                             GameOverEvent();
                           }});
}

// A distance equal to `radiusTrashcan` still counts as a hit: with the default of 2, a part 2 away
// is thrown in and one 2.1 away turns back.
void CarRepairsManager::ControllerBrokenDetail(DetailsController& part) {
  TutorialManager::Instance()->SetState(gameState::carRepairBrokenDetails);
  const engine::Vec3 bin = trashcan->GetObject().Position();
  if (glm::distance(part.GetObject().Position(), bin) > radiusTrashcan) return part.TurnBack();
  PlayTrashSound();
  part.HideObj(bin);
  if (++quantityDetailsInTrashcan == car->QuantityBrokenDetails()) {
    DelayedCallHandler::Invoke({this, &CarRepairsManager::OfferNewDetails}, kPauseBeforeNewDetails);
  }
  // A broken part that is off the car leaves a free place, which PlaceNewDetail looks for.
  part.onCar = false;
}

void CarRepairsManager::OfferNewDetails() {
  quantityDetailsInTrashcan = 0;
  trashcan->HideTrashcan();
  panel->ShowPanel();
  AudioController::PlayVoice("n-49");
  car->HideAllBrokenDetails();
  TutorialManager::Instance()->SetState(gameState::carRepairNewDetails);
}

// The id is split at the dash: "beetle-door" gives the car "beetle" and the part "door". A button
// for another car, or a press while a part is held, leaves the held part as it is.
void CarRepairsManager::ChooseDetail(::ChooseDetail& button) {
  const auto own = std::ranges::find_if(kits, [&](const auto& one) { return one->KitId() == car->CarrId(); });
  // DressNewDetail takes the picture from `kit`, so `kits` must hold one for this car.
  if (own != kits.end()) kit = *own;
  if (PieceOf(button.DetailID, '-', 0) != car->CarrId() || chooseDetail) {
    SayMistake();
    return engine::log::Info("{} is not the part to take now", button.DetailID);
  }
  chooseDetail = true;
  DressNewDetail(PieceOf(button.DetailID, '-', 1));
  newDetail->StartDrag();
  currentButtonNewDetailPanel = &button;
  button.GetObject().SetLocalScale(0.f);
}

void CarRepairsManager::DressNewDetail(std::string_view part_name) {
  for (const DetailType type : engine::ValuesOf<DetailType>()) {
    if (engine::NameOf(type) != part_name) continue;
    newDetail->Ren()->picture = PictureOf(*kit, type);
    newDetail->Type = type;
  }
}

void CarRepairsManager::ControllerNewDetail() {
  TutorialManager::Instance()->SetState(gameState::carRepairNewDetails);
  newDetail->StopDrag();
  // The place is tested before TurnBack, which moves the part away from where it was dropped.
  if (PlaceNewDetail()) {
    currentButtonNewDetailPanel = nullptr;
  } else if (currentButtonNewDetailPanel) {
    currentButtonNewDetailPanel->GetObject().SetLocalScale(1.f);
  }
  newDetail->TurnBack();
  chooseDetail = false;

  if (std::ranges::any_of(car->brokenDetails, [](const auto& part) { return part->broken; })) return;
  panel->HidePanel();
  car->MoveAway();
  TutorialManager::Instance()->SetState(gameState::carMoveAway);
}

// Takes the first part of the same type within reach, passing over broken ones still on the car.
// With a broken hood, a new hood is refused in silence until the old one is in the bin, and then
// fits up to 2 units away. A hood that isn't broken gives the error sound.
bool CarRepairsManager::PlaceNewDetail() {
  const auto found = std::ranges::find_if(car->brokenDetails, [&](const auto& part) {
    return part->type == newDetail->Type && !(part->broken && part->onCar) &&
           glm::distance(part->GetObject().Position(), newDetail->GetObject().Position()) <= kFittingDistance;
  });
  if (found == car->brokenDetails.end()) return false;
  DetailsController& part = **found;
  if (!part.broken) {
    AudioController::PlaySound("Error");
    engine::log::Info("{} is not broken", part.Name());
    return false;
  }
  part.onCar = true;
  part.broken = false;
  car->ShowNewDetail(part.type);
  return true;
}

}  // namespace Workshop
