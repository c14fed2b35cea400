/*
 * Leads a visit to the tire service as a chain of events: the car's order fills a queue of four
 * wheel tasks, and a finished task calls NewTask for the next. A task shows where its tool
 * belongs, and dropping that tool there starts either pumping or a wheel change in close-up.
 * Changes of view go through Fade, whose argument returns to FadeHandler at the black moment and
 * picks what to swap. The words of the damage, the current tool and liftCar carry the state
 * between callbacks. An empty queue leads to the drive away and the map.
 */
#include "game/carservice/tires/tire_service_controller.h"

#include "engine/core/log.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/utils.h"
#include "game/carservice/my_utils.h"
#include "game/shell/level_progression.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"

namespace tween = engine::tween;
using engine::Object;
using engine::Ref;
using engine::Vec3;
using Qor::AudioController;
using TireService_2::CarSides;
using TireService_2::TypeDamage;

namespace {

/// The places of the words in a task.
enum Word { kSide, kWheel, kDamage, kMissingBolts };

constexpr std::string_view kJack = "jack";
constexpr std::string_view kCompressor = "compressor";

// What a fade is for.
constexpr std::string_view kOtherSide = "backGround";
constexpr std::string_view kCloseUp = "changeWheel";
constexpr std::string_view kCloseUpOver = "overChangeWheel";
constexpr std::string_view kGameOver = "GameOver";

// The queue holds the right side's two tasks and then the left's, so two remaining means that the
// first side is done.
constexpr std::size_t kTasksPerSide = 2;
constexpr float kDropReach = 2;
constexpr float kJackDepth = 0.5f;

// Seconds before...
constexpr float kArrivalDelay = 0.5f;
constexpr float kTaskDelay = 1;
constexpr float kOtherSideTaskDelay = 2;
constexpr float kBoltCountDelay = 0.05f;
constexpr float kCloseUpDelay = 1;
constexpr float kTrayDelay = 2;
constexpr float kCloseUpOverDelay = 0.8f;
constexpr float kDepartureDelay = 1.5f;

// Flips the object left to right by negating x; a second call restores it, as -1 times -1 is 1.
void Mirror(Object& object) { object.SetLocalScale(object.LocalScale() * Vec3{-1, 1, 1}); }
bool IsMirrored(const Object& object) { return object.LocalScale().x < 0; }

}  // namespace

void TireServiceController::Describe(engine::Fields<TireServiceController>& fields) {
  fields.Inherit<GameManagerBase>();
  fields.Required("mainCamera", &TireServiceController::mainCamera);
  fields.Required("changeWheelCamera", &TireServiceController::changeWheelCamera);
  fields.Required("uiCanvas", &TireServiceController::uiCanvas);
  fields.Required("jack", &TireServiceController::jack);
  fields.Required("compressor", &TireServiceController::compressor);
  fields.Required("toolsPanel", &TireServiceController::toolsPanel);
  fields.Required("fadeScreen", &TireServiceController::fadeScreen);
  fields.Required("helpImageManager", &TireServiceController::helpImageManager);
  fields.Required("backGround", &TireServiceController::backGround);
  fields.Required("backGround_1", &TireServiceController::backGround_1);
  fields.Required("backGround_2", &TireServiceController::backGround_2);
  fields.Required("boltsOnPanel", &TireServiceController::boltsOnPanel);
  fields.Required("screwManager", &TireServiceController::screwManager);
  fields.Required("worker", &TireServiceController::worker);
  fields.Required("jackControlPanel", &TireServiceController::jackControlPanel);
  fields.Required("compressorControlPanel", &TireServiceController::compressorControlPanel);
  fields.Required("music", &TireServiceController::music);
  fields.Add("onRepaired", &TireServiceController::onRepaired);
}

// These listeners end with the director.
void TireServiceController::Init() {
  AudioController::PlayMusic(music);
  currentCar = car->Get<TireService_2::Car>();
  TireService_2::Car::CarLifted() += {this, &TireServiceController::JackLiftedCar};
  TireService_2::Car::CarDown() += {this, &TireServiceController::jackPutDownCar};
  screwManager->ScrewedBolt += {this, &TireServiceController::ScreweBolt};
  screwManager->WorkFinished += {this, &TireServiceController::ScrewdriverFinishedWorking};
  // The picture that ShowTask answers with is dropped here, so currentHelpImageTransform stays
  // empty and ControllerHandler ignores tools released during the bolt work.
  screwManager->ShowTask += {this, [this](const std::string& task) { ShowTask(task); }};
  compressor->WheelNormal += {this, &TireServiceController::FinishedPumping};
  worker->TakeWheelEvent += {this, &TireServiceController::ChangedWheel_2};
  worker->PutWheelEvent += {this, &TireServiceController::ChangedWheel_3};
  // Without a Car component the buttons and fingers stay unbound and the story does not start.
  if (!currentCar) return;

  jackControlPanel->ButtonPress += {currentCar, &TireService_2::Car::StartJackControl};
  jackControlPanel->ButtonUp += {currentCar, &TireService_2::Car::StopJackControl};
  for (const auto& finger : currentCar->Fingers()) {
    finger->TouchHandler()->ObjTouchUp += {this, &TireServiceController::ChangedWheel_1};
  }
  StoryContinue(kArrivalDelay);
}

void TireServiceController::Release() {
  tween::KillAll();
  if (currentCar) currentCar->transformPositionCarStartPoint();
}

void TireServiceController::OnEnable() {
  AudioController::PlayVoice(engine::chance::Range(0, 2) == 0 ? "n-8" : "n-9");
  for (const auto& tool : controllers) {
    Listen(tool, &SpriteTouchHandler::ObjTouchUp, {this, &TireServiceController::ControllerHandler});
  }
  Listen(fadeScreen, &FadeScreen::ScreenIsBlack, {this, &TireServiceController::FadeHandler});
  Listen(toolsPanel, &Panel::ShowPanelEvent, {this, &TireServiceController::PanelShowed});
  Listen(car, &CarBase::Order, {this, &TireServiceController::MakeOrder});
  Listen(car, &CarBase::CarLeft, {this, &TireServiceController::BackHangar});
}

void TireServiceController::StoryContinue(float delay) {
  tween::AfterRealTime(delay, {this, &TireServiceController::Story});
}

void TireServiceController::Story() {
  stage = GetNextEnumValueOf(stage);
  if (stage == Stages::Stage1) InitCar();
  if (stage == Stages::Stage2 || stage == Stages::Stage3) Qor::GoOnTo(Qor::Scenes::Map);
}

void TireServiceController::MakeOrder() {
  createQueue();
  NewTask();
}

void TireServiceController::createQueue() {
  const auto& damages = currentCar->ListDamages();
  const auto add_side = [&](CarSides front, CarSides back) {
    // A front wheel that is BlowAway or Broken goes first; otherwise the back wheel does. With a
    // Broken front and a Normal back the right side gives rightSide_frontWheel_Broken, then
    // rightSide_backWheel_Normal.
    const bool front_first = damages[front] == TypeDamage::BlowAway || damages[front] == TypeDamage::Broken;
    for (const CarSides wheel : {front_first ? front : back, front_first ? back : front}) {
      damagesQueue.push_back(engine::NameOf(wheel) + "_" + engine::NameOf(damages[wheel]));
    }
  };
  add_side(CarSides::rightSide_frontWheel, CarSides::rightSide_backWheel);
  add_side(CarSides::leftSide_frontWheel, CarSides::leftSide_backWheel);
}

void TireServiceController::NewTask() {
  if (damagesQueue.empty()) return Fade(kGameOver);
  // The queue shrinks from 4 by one for each task taken, so this holds between the two sides. The
  // swap itself waits for the black moment in FadeHandler, and TakeTask comes after 2 seconds
  // instead of 1.
  const bool other_side = damagesQueue.size() == kTasksPerSide;
  if (other_side) Fade(kOtherSide);
  toolsPanel->ReturnItemOnPanel("");
  tween::AfterRealTime(other_side ? kOtherSideTaskDelay : kTaskDelay, {this, &TireServiceController::TakeTask});
}

void TireServiceController::TakeTask() {
  currentDamage = damagesQueue.front();
  damagesQueue.pop_front();
  // The words are views into currentDamage, so they must be split anew whenever that text changes.
  infoCurrentDamage = engine::Split(currentDamage, '_');
  // A Normal wheel has no work, but it still uses up its place in the queue, so the count in
  // NewTask stays right.
  if (infoCurrentDamage[kDamage] == "Normal") return NewTask();

  currentHelpImageTransform = ShowTask(currentDamage);
  const bool pumping = currentTool == kCompressor;
  toolsPanel->ShowPanel(/*notShowDetail=*/pumping ? kJack : kCompressor);
  jack->TurnOffHandler(false);
  PlayAudio();
  // The picture's flip tells which way the compressor must face. It is turned only when the two
  // differ, since a flip that is not needed would turn it the wrong way.
  if (pumping && IsMirrored(*currentHelpImageTransform) != IsMirrored(compressor->GetObject())) {
    Mirror(compressor->GetObject());
  }
}

// Sorts a task by its words: a leading bolt or screwdriver is a tool of the close-up, a WheelState
// in the damage place needs the compressor, and Broken or Wheel needs the jack. For
// rightSide_frontWheel_Wheel_2_Bolts the tool is jack, the picture jack_rightSide and the pivot
// back, the end away from the wheel.
Ref<Object> TireServiceController::ShowTask(const std::string& task) {
  const auto words = engine::Split(task, '_');
  std::string picture;
  if (words.at(0) == "bolt" || words[0] == "screwdriver") {
    currentTool = words[0];
    picture = fmt::format("{}_{}", currentTool, words.at(1));
  } else if (engine::ParseEnum<WheelState>(words.at(kDamage))) {
    currentTool = kCompressor;
    picture = fmt::format("{}_{}_{}", currentTool, words[kSide], words[kWheel]);
    currentCar->SetFlatTireFrontWheel(words[kWheel] == "frontWheel");
  } else if (words[kDamage] == "Broken" || words[kDamage] == "Wheel") {
    currentTool = kJack;
    picture = fmt::format("{}_{}", currentTool, words[kSide]);
    currentCar->SetPivot(words[kWheel] == "frontWheel" ? "back" : "front");
  }
  return helpImageManager->ShowImage(picture);
}

void TireServiceController::PlayAudio() {
  const std::string_view damage = infoCurrentDamage[kDamage];
  if (damage == "Wheel") {
    const int missing = MyUtils::ParseString(infoCurrentDamage[kMissingBolts]);
    const std::string count = missing == 1 ? "n-64" : missing == 2 ? "n-63" : "n-62";
    AudioController::Play({"n-61", count}).LikeVoice().Intervals({0, kBoltCountDelay}).Start();
  } else if (damage == "Broken") {
    AudioController::PlaySound("n-60");
  } else {
    const bool flat = damage == "BlowAway";
    compressorControlPanel->ShowHelpFinger(flat ? "top" : "bottom");
    AudioController::PlaySound(flat ? "n-59" : "n-58");
  }
}

void TireServiceController::PanelShowed() {
  for (const auto& tool : controllers) tool->dragOnTouch = tool->turnBack = true;
}

void TireServiceController::ControllerHandler(SpriteTouchHandler& tool) {
  if (!currentHelpImageTransform || tool.Name() != currentTool) return;
  const Vec3 place = currentHelpImageTransform->Position();
  // Depth does not count, and a drop at exactly 2 units is already too far.
  if (glm::distance(tool.GetObject().XY(), engine::Vec2(place)) >= kDropReach) return;

  // A tool is taken once for each task: placing it again would reset its machine in the middle of the work.
  std::exchange(currentHelpImageTransform, nullptr)->SetActive(false);
  if (currentTool == kJack) {
    PlaceJack(tool, place);
  } else if (currentTool == kCompressor) {
    PlaceCompressor(tool, place);
  } else {
    tool.MoveTo(0, 0, 0);
  }
}

void TireServiceController::PlaceJack(SpriteTouchHandler& tool, Vec3 place) {
  AudioController::PlaySound("donkrat 2");
  toolsPanel->HidePanel(kJack);
  jack->Switch(true);
  jack->TurnBackSwitch(false);
  jack->DragSwitch(false);
  jack->TurnOffHandler(true);
  // With liftCar set, the next CarLifted counts and CarDown is ignored; JackLiftedCar turns this
  // round for the way down.
  liftCar = jack->lifting = true;
  jackControlPanel->ShowHelpFinger("top");
  tool.MoveTo(place.x, place.y, kJackDepth);
}

void TireServiceController::PlaceCompressor(SpriteTouchHandler& tool, Vec3 place) {
  AudioController::PlaySound("donkrat 2");
  toolsPanel->HidePanel(kCompressor);
  // The word is a valid WheelState, because ShowTask chose the compressor by parsing the same
  // word.
  compressor->Switch(true, Qor::Utils::ToEnum<WheelState>(infoCurrentDamage[kDamage]));
  tool.MoveTo(place.x, place.y, place.z);
}

void TireServiceController::FinishedPumping() {
  compressor->Switch(false, WheelState::Normal);
  NewTask();
}

void TireServiceController::CarMoveAway() {
  AudioController::PlaySound("n-24");
  currentCar->DriverWaving();
  onRepaired();
  const auto open_map = [] {
    LevelProgression::UnlockNewLevel();
    Qor::GoOnTo(Qor::Scenes::Map);
  };
  // The callbacks run later, so open_map is captured by copy: the local is gone when the 1.5
  // seconds end.
  tween::AfterRealTime(kDepartureDelay, {this, [this, open_map] { currentCar->MoveAway("Riding", {this, open_map}); }});
}

// The purpose comes back to FadeHandler through ScreenIsBlack, so a new one needs its own branch
// there. If a scene is already loading, no fade starts and the step behind it does not run.
void TireServiceController::Fade(std::string_view supplicant) {
  // Only the way home can have begun a transition, and then nothing is left to show.
  if (!Qor::SceneLoader::IsLoadingLevel()) fadeScreen->Fade_Screen(std::string(supplicant));
}

void TireServiceController::FadeHandler(const std::string& supplicant) {
  if (supplicant == kCloseUp) {
    StartWheelChange();
  } else if (supplicant == kCloseUpOver) {
    EndWheelChange();
  } else if (supplicant == kOtherSide) {
    currentCar->AssignDamageNextSide();
    ChangeBackGround_2();
  } else if (supplicant == kGameOver) {
    toolsPanel->ReturnItemOnPanel("");
    // The second flip of the visit, after the one between the sides, so the car's x scale is back
    // where it began.
    ChangeBackGround_2();
    currentCar->HappyDriverInCar();
    CarMoveAway();
  }
}

void TireServiceController::ShowCloseUp(bool shown) {
  mainCamera->GetObject().SetActive(!shown);
  changeWheelCamera->GetObject().SetActive(shown);
  uiCanvas->GetObject().SetActive(!shown);
}

void TireServiceController::ChangeBackGround_2() {
  backGround->picture = backGround->picture == backGround_1 ? backGround_2 : backGround_1;
  Mirror(*currentCar->CarTransform());
  Mirror(backGround->GetObject());
}

void TireServiceController::JackLiftedCar() {
  if (!liftCar) return;
  jack->Cancel();
  jack->Switch(false);
  liftCar = jack->lifting = false;
  tween::AfterRealTime(kCloseUpDelay, {this, [this] { Fade(kCloseUp); }});
}

void TireServiceController::StartWheelChange() {
  ShowCloseUp(true);
  currentTool = "screwdriver";
  const bool broken = infoCurrentDamage[kDamage] == "Broken";
  // A Broken task has only three words, so the count is read just for the other kind. With
  // Wheel_2_Bolts the first two tray bolts show; with Broken none does until ScreweBolt brings
  // them out one by one.
  const int loose = broken ? 0 : std::max(1, MyUtils::ParseString(infoCurrentDamage[kMissingBolts]));
  for (int i = 0; i < std::ssize(boltsOnPanel); ++i) boltsOnPanel[i]->GetObject().SetActive(i < loose);
  if (broken) {
    screwManager->StartWork(currentCar->Bolts(), "screwdriver", "unscrew");
  } else {
    screwManager->StartWork(currentCar->Bolts(), "bolt_rightSide", "bolts");
  }
}

// Moves an unscrewed bolt to the tray: the tray bolt of the same name appears as the one on the
// wheel vanishes, so the names must match.
void TireServiceController::ScreweBolt(const std::string& state, Object& bolt) {
  if (state != "unscrew") return;
  for (const auto& loose : boltsOnPanel) {
    if (loose->Name() != bolt.Name()) continue;
    loose->GetObject().SetActive(true);
    loose->turn_off = true;
    AudioController::PlaySound("knopka");
  }
  bolt.SetActive(false);
}

// After unscrewing, the wheel waits for a touch, which leads to ChangedWheel_1. Any other state
// means that the bolts are in, and the close-up fades out.
void TireServiceController::ScrewdriverFinishedWorking(const std::string& state) {
  if (state == "unscrew") {
    screwManager->GetObject().SetActive(false);
    for (const auto& finger : currentCar->Fingers()) finger->On();
  } else {
    tween::AfterRealTime(kCloseUpOverDelay, {this, [this] { Fade(kCloseUpOver); }});
  }
}

void TireServiceController::ChangedWheel_1(SpriteTouchHandler& handler) {
  engine::log::Info("ChangedWheel_1");
  worker->PutNewWheel();
  // The worker's events arrive after his walk, and ChangedWheel reads this then. The fingers go
  // off so that a second touch does not send him out again.
  tempHandler = &handler;
  for (const auto& finger : currentCar->Fingers()) finger->Off();
  for (const auto& loose : boltsOnPanel) loose->turn_off = true;
}

// Takes the first word of the touched handler's name, so those names must begin with the wheel's
// end and an underscore. Works only after ChangedWheel_1 has set tempHandler.
std::string_view TireServiceController::ChangedWheel() const { return engine::Split(tempHandler->Name(), '_').at(0); }

void TireServiceController::ChangedWheel_2() { currentCar->AssignWheel(ChangedWheel(), "zero"); }

void TireServiceController::ChangedWheel_3() {
  currentCar->AssignWheel(ChangedWheel(), "new");
  AudioController::PlaySound("n-67");
  // The work is set up while the manager's object is still inactive from the unscrewing; it
  // appears 2 seconds later.
  screwManager->StartWork(currentCar->Bolts(), "bolt_rightSide", "bolts");
  for (const auto& loose : boltsOnPanel) loose->turn_off = false;
  Qor::DelayedCallHandler::Invoke({this, [this] { screwManager->GetObject().SetActive(true); }}, kTrayDelay);
}

// Hands back to the jack for the way down. liftCar is already false, so the next CarDown reaches
// NewTask through jackPutDownCar.
void TireServiceController::EndWheelChange() {
  ShowCloseUp(false);
  jackControlPanel->ShowHelpFinger("bottom");
  jack->Switch(true);
  currentTool = kJack;
}

void TireServiceController::jackPutDownCar() {
  // While the car is still to go up, a sink back to the ground must not end the task.
  if (liftCar) return;
  jack->Cancel();
  jack->Switch(false);
  NewTask();
}
