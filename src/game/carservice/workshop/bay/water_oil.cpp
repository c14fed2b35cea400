/*
 * Runs the refill of water and oil that ends the repair. A bottle reports its release, and the
 * manager either sends it back or accepts it, flies it to its filler, plays the pouring there and
 * then sinks the filler out of sight. `RefillOf` gathers what belongs to one liquid, so the same
 * code serves both, and the two can be under way at once. The flags `accepted` and `AtPosition` on
 * each bottle record how far it has come.
 */
#include "game/carservice/workshop/bay/water_oil.h"

#include "engine/core/log.h"
#include "engine/tween/placement.h"
#include "game/carservice/workshop/tutorial_manager.h"
#include "services/audio/audio_controller.h"

namespace {

using Workshop::gameState;
using Workshop::TutorialManager;

constexpr float kReturnSpeed = 5;
constexpr float kMoveSeconds = 1;
constexpr float kFillerReach = 1.5f;
constexpr float kSecondsUntilItFlows = 2;
constexpr std::string_view kPouring = "Idle2";

constexpr float kWaterScale = 0.45f;
constexpr float kOilScale = 0.5f;
constexpr float kPulseScale = 0.6f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

OilWaterController::OilWaterController() {
  PositionCheck += {this, [](WaterOil) { engine::log::Info("### PositionCheck == Null"); }};
}

void OilWaterController::Describe(engine::Fields<OilWaterController>& fields) {
  fields.Inherit<SpriteTouchHandler>();
  fields.Required("type", &OilWaterController::type);
}

void OilWaterController::OnWake() {
  startScale = GetObject().LocalScale();
  startLockalPosition = GetObject().LocalPosition();
}

void OilWaterController::TouchStart(engine::Gesture& gesture) {
  // An accepted bottle ignores the finger, so it cannot be pulled out of its flight.
  if (accepted || !gesture.Picked(GetObject())) return;
  tweener.Kill();
  focus = true;
  TutorialManager::Instance()->SwitchOff();
}

void OilWaterController::OnFrame() {
  if (focus) GetObject().SetPosition({PointerInWorld(), positionZ});
}

void OilWaterController::TouchUp(engine::Gesture& gesture) {
  if (accepted || !gesture.Picked(GetObject())) return;
  focus = false;
  // Must come before the event: when the bottle is accepted, the listener switches the tutorial
  // off, and the other order would switch it on again during the pouring.
  TutorialManager::Instance()->SetState(gameState::brokenMotorWaterOil);
  PositionCheck(type);
}

void OilWaterController::TurnBack() {
  // Local coordinates bring the bottle to its place on the panel wherever the panel is. At 5 units
  // a second, a way of 10 units takes two seconds.
  tweener = engine::tween::LocalMoveTo(this, startLockalPosition, kReturnSpeed).BySpeed();
}

void OilWaterController::BackToPanel() {
  GetObject().SetLocalPosition(startLockalPosition);
  // The flight to the filler changed the scale to 1.
  GetObject().SetLocalScale(startScale);
  accepted = AtPosition = false;
}

namespace Workshop {

namespace tween = engine::tween;

void WaterOilManager::Describe(engine::Fields<WaterOilManager>& fields) {
  fields.Required("waterOilPanel", &WaterOilManager::waterOilPanel);
  fields.Required("visiblePositionWaterOilPanel", &WaterOilManager::visiblePositionWaterOilPanel);
  fields.Required("invisiblePositionWaterOilPanel", &WaterOilManager::invisiblePositionWaterOilPanel);
  fields.Required("oil", &WaterOilManager::oil);
  fields.Required("water", &WaterOilManager::water);
  fields.Required("newWater", &WaterOilManager::newWater);
  fields.Required("newOil", &WaterOilManager::newOil);
  fields.Required("imageWater", &WaterOilManager::imageWater);
  fields.Required("imageOil", &WaterOilManager::imageOil);
  fields.Required("HideOilWaterBottles", &WaterOilManager::HideOilWaterBottles);
  fields.Required("startOilPosition", &WaterOilManager::startOilPosition);
  fields.Required("startWaterPosition", &WaterOilManager::startWaterPosition);
}

WaterOilManager::Refill WaterOilManager::RefillOf(WaterOil type) {
  if (type == WaterOil::oil) {
    // The filler is the parent object of `oil`, and the pulse is a pointer to a member, so that
    // shared code can start and stop the tween of the right liquid.
    return {newOil, oil, oil->GetObject().Parent(), imageOil, &WaterOilManager::tween_2, startOilPosition, kOilScale};
  }
  return {newWater,           water,      water->GetObject().Parent(), imageWater, &WaterOilManager::tween_1,
          startWaterPosition, kWaterScale};
}

void WaterOilManager::Subscribe() {
  engine::log::Info("## Subscrine");
  for (const Refill& refill : Refills()) {
    Listen(refill.pour, &engine::Rig::on_end, {this, &WaterOilManager::waterOilOnPosition});
    Listen(refill.bottle, &OilWaterController::PositionCheck, {this, &WaterOilManager::CheckPositionOilWaterBottle});
  }
  for (const Refill& refill : Refills()) refill.filler->SetActive(false);
}

void WaterOilManager::UnSubscribe() {
  engine::log::Info("## UnSubscribe");
  StopListening();
}

void WaterOilManager::Reset() {
  over_ = false;
  for (const Refill& refill : Refills()) {
    // The last refill sank the filler, so it has to be lifted to its start again.
    refill.filler->SetPosition(refill.filler_start);
    refill.filler->SetActive(false);
    refill.bottle->GetObject().SetActive(true);
    refill.bottle->BackToPanel();
  }
}

void WaterOilManager::Release() {
  SlidePanelTo(*invisiblePositionWaterOilPanel);
  HideHelp();
  for (const Refill& refill : Refills()) refill.image->SetActive(false);
}

engine::Tween WaterOilManager::SlidePanelTo(const engine::Object& place) {
  return tween::MoveTo(waterOilPanel, place.Position(), kMoveSeconds);
}

void WaterOilManager::ShowWaterOilPanel() {
  Subscribe();
  SlidePanelTo(*visiblePositionWaterOilPanel).OnComplete(this, [this] {
    PanelShowed();
    // Bottles can be dragged while the panel still slides. One accepted by then gets no image.
    for (const Refill& refill : Refills()) refill.image->SetActive(!refill.bottle->accepted);
  });
}

void WaterOilManager::CheckPositionOilWaterBottle(WaterOil type) {
  engine::log::Info("{}", engine::NameOf(type));
  engine::log::Info("### checkPosition");
  const Refill refill = RefillOf(type);
  // A bottle released exactly 1.5 units away is still sent back.
  if (glm::distance(refill.bottle->GetObject().XY(), refill.filler->XY()) >= kFillerReach) {
    TutorialManager::Instance()->SetState(gameState::brokenMotorWaterOil);
    return refill.bottle->TurnBack();
  }
  Qor::AudioController::PlaySound(std::vector<std::string>{"waterBottlePourOut"}, Qor::StreamGroup::FX,
                                  kSecondsUntilItFlows);
  // Set before the flight starts, because it is what blocks further touches.
  refill.bottle->accepted = true;
  TutorialManager::Instance()->SwitchOff();
  refill.image->SetActive(false);
  // The bottle moves and grows during the same second, and the pouring starts when both are done.
  engine::Sequence(this)
      .Then(tween::MoveTo(refill.bottle, refill.filler->Position(), kMoveSeconds))
      .With(tween::ScaleTo(refill.bottle, 1, kMoveSeconds))
      .OnComplete(this, [this, type] { Pour(type); });
}

void WaterOilManager::Pour(WaterOil type) {
  const Refill refill = RefillOf(type);
  refill.bottle->GetObject().SetActive(false);
  refill.filler->SetActive(true);
  // Both liquids share one handler for the end of a clip, so the take carries its rig's name to
  // tell them apart.
  refill.pour->Play(kPouring)->label = refill.pour->Name();
  refill.pour->Queue("Idle");
}

void WaterOilManager::waterOilOnPosition(const engine::Take& entry) {
  for (const Refill& refill : Refills()) {
    // The end of the queued "Idle" clip arrives here too, and is passed over by its name.
    if (entry.ClipName() != kPouring || entry.label != refill.pour->Name()) continue;
    // Set before `BothArePoured` is asked below, so the second pouring sends the panel away at
    // once, while its filler is still sinking.
    refill.bottle->AtPosition = true;
    tween::MoveYTo(refill.filler, HideOilWaterBottles->Position().y, kMoveSeconds)
        .OnComplete(this, &WaterOilManager::FillerHasSunk);
  }
  if (BothArePoured()) SlidePanelTo(*invisiblePositionWaterOilPanel);
}

void WaterOilManager::FillerHasSunk() {
  if (!BothArePoured()) return TutorialManager::Instance()->SetState(gameState::brokenMotorWaterOil);
  // If the second pouring ends while the first filler still sinks, both fillers arrive here with
  // everything poured. The flag lets only the first of them raise the event.
  if (!std::exchange(over_, true)) WaterOilGameOverEvent();
}

void WaterOilManager::ShowHelp() {
  for (const Refill& refill : Refills()) {
    // A bottle in flight is being scaled to 1, and a pulse would disturb that.
    if (refill.bottle->accepted) continue;
    (this->*refill.pulse).Kill();
    (this->*refill.pulse) = tween::ScaleTo(refill.bottle, kPulseScale, kPulseSeconds)
                                .Loops(engine::Tween::kForever, engine::LoopKind::Yoyo);
  }
}

void WaterOilManager::HideHelp() {
  for (const Refill& refill : Refills()) {
    // Only a bottle whose hint is running is scaled back, water to 0.45 and oil to 0.5.
    if (!(this->*refill.pulse).IsPlaying()) continue;
    (this->*refill.pulse).Kill();
    tween::ScaleTo(refill.bottle, refill.resting_scale, kMoveSeconds);
  }
}

}  // namespace Workshop
