/*
 * Runs one repair in the engine bay, from the opening of the hood to `GameOverEvent`. `Reset`
 * breaks a part; for the motor or the battery it puts up a button that leads to a puzzle, and for
 * other parts it goes straight to the swap by hand. In the swap the old part is dragged to the
 * trash can, then a new one is dragged from the panel, and after that `WaterOilManager` runs the
 * refill and reports its end. The steps are linked by touch events, delayed calls and the flags
 * kept in the parts, so those flags decide what may happen next.
 */
#include "game/carservice/workshop/bay/broken_motor_manager.h"

#include <algorithm>

#include "engine/animator/animator.h"
#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/particles/particles.h"
#include "framework/core/delayed_call_handler.h"
#include "game/carservice/game_settings.h"
#include "game/carservice/workshop/bay/water_oil.h"
#include "game/carservice/workshop/gears/cogwheel_manager.h"
#include "game/carservice/workshop/panels/panel_controller.h"
#include "game/carservice/workshop/pipes/piping_manager.h"
#include "game/carservice/workshop/stage_helpers.h"
#include "game/carservice/workshop/trashcan.h"
#include "game/carservice/workshop/tutorial_manager.h"
#include "services/audio/audio_controller.h"

namespace Workshop {
namespace {

using engine::Ref;
using engine::Vec2;
using Qor::AudioController;
using Qor::DelayedCallHandler;

constexpr float kPauseBetweenSteps = 1;
constexpr float kPauseAfterRepair = 2;
constexpr float kTrashcanReach = 2;
constexpr float kFittingDistance = 1;

constexpr float kPulseScale = 1.1f;
constexpr float kButtonPulseSeconds = 0.5f;
constexpr float kHighlightPulseSeconds = 1;

// The panel, in its own pixels
constexpr int kSlots = 4;
constexpr std::size_t kMostButtons = 6;
constexpr float kParkedX = 1180;
// Slots 0 to 3 lie at 80, 300, 520 and 740. The parked buttons at 1180 are where a slot 5 would
// be.
constexpr float SlotX(int slot) { return 80 + 220 * static_cast<float>(slot); }

// The loop has no end of its own, so a caller that wants to stop it must keep the returned tween.
engine::Tween Pulse(engine::tween::Subject subject, float seconds) {
  return engine::tween::ScaleTo(subject, kPulseScale, seconds).Loops(engine::Tween::kForever, engine::LoopKind::Yoyo);
}

}  // namespace

void BrokenMotorManager::Describe(engine::Fields<BrokenMotorManager>& fields) {
  fields.Required("smoke", &BrokenMotorManager::smoke);
  fields.Required("sparks_rain", &BrokenMotorManager::sparks_rain);
  fields.Required("stars", &BrokenMotorManager::stars);
  fields.Required("wellDone", &BrokenMotorManager::wellDone);
  fields.Required("details", &BrokenMotorManager::details);
  fields.Required("newDetail", &BrokenMotorManager::newDetail);
  fields.Required("trashcan", &BrokenMotorManager::trashcan);
  fields.Required("panel", &BrokenMotorManager::panel);
  fields.Required("buttons", &BrokenMotorManager::buttons);
  fields.Required("fixMotor", &BrokenMotorManager::fixMotor);
  fields.Required("fixWire", &BrokenMotorManager::fixWire);
  fields.Add("hood", &BrokenMotorManager::hood);
  fields.Required("cog", &BrokenMotorManager::cog);
  fields.Add("piping", &BrokenMotorManager::piping);
  fields.Add("helpDetailColor", &BrokenMotorManager::helpDetailColor);
  fields.Add("lightBrokenDetailSpriteRenderer", &BrokenMotorManager::lightBrokenDetailSpriteRenderer);
  fields.Add("lightBrokenDetailImage", &BrokenMotorManager::lightBrokenDetailImage);
  fields.Required("waterOilManager", &BrokenMotorManager::waterOilManager);
  fields.Operation("EditorWaterOil", &BrokenMotorManager::EditorWaterOil);
}

void BrokenMotorManager::OnEnable() {
  engine::log::Info("The engine bay starts listening");
  for (const auto& part : details) {
    Listen(part, &DetailController::FingerUp, {this, &BrokenMotorManager::CheckPositionBrokenDetail});
  }
  for (const auto& button : buttons) {
    Listen(button, &ChooseDetail::TouchUpEvent, {this, &BrokenMotorManager::CheckPositionNewDetail});
    Listen(button, &ChooseDetail::ButtonPress, {this, &BrokenMotorManager::PressButtonNewDetailPanel});
  }
  Listen(waterOilManager, &WaterOilManager::WaterOilGameOverEvent, {this, &BrokenMotorManager::gameOverWaterOil});
  Listen(waterOilManager, &WaterOilManager::PanelShowed, {this, &BrokenMotorManager::waterOilPanelShowed});
  Listen(fixMotor, &SpriteTouchHandler::ObjTouchUp, {this, &BrokenMotorManager::GoToCogwheel});
  Listen(fixWire, &SpriteTouchHandler::ObjTouchUp, {this, &BrokenMotorManager::GoToPiping});
}

void BrokenMotorManager::OnDisable() { engine::log::Info("The engine bay stops listening"); }

// Getting ready

void BrokenMotorManager::SetColorHood(const engine::Picture&, Ref<engine::Animator> new_hood) {
  // The old hood goes off before the new one comes on, so passing the present hood again still
  // leaves it showing.
  if (hood) hood->GetObject().SetActive(false);
  hood = new_hood;
  hood->GetObject().SetActive(true);
}

void BrokenMotorManager::StartGame() {
  engine::log::Info("The engine bay's repair starts");
  AudioController::PlaySound("OpenOldBrokenHood");
  // Comes before `Reset`, because it sets the tutorial state, and `Reset` may set a later one when
  // it takes away a puzzle button.
  OpenHood();
  Reset();
}

void BrokenMotorManager::OpenHood() {
  engine::log::Info("The hood opens");
  hood->SetTrigger("open");
  TutorialManager::Instance()->SetState(gameState::brokenMotorPipingAndCogwheel);
}

void BrokenMotorManager::Reset(std::optional<std::string_view> brokenDetailName) {
  over_ = false;
  waterOilManager->Reset();
  // `tempBrokenDetail` is the last part that led to a puzzle. While there has been none it is
  // empty, and then every highlight is cleared.
  if (brokenDetailName) hideLightBrokenDetail(tempBrokenDetail);
  const std::string name = brokenDetailName ? std::string(*brokenDetailName) : GameSettings::GetBrokenEngineDetail();

  // Both puzzles count as done until a broken part needs one. For "motor" only `fixMotorFinished`
  // becomes false, and the swap waits; for "filter1" both stay true, and the swap starts below.
  fixMotorFinished = fixWireFinished = true;
  for (const auto& part : details) {
    // Dragging is forbidden for every part here. `TryStartPlayPazleGame` allows it again, for the
    // broken one.
    part->playPazleGame = false;
    part->AssignDetail(part->DetailName() == name);
    if (!part->Broken()) continue;
    setImage(name, lightBrokenDetailImage, false);
    if (name == "motor") PrepareMotorRepair();
    if (name == "battery") PrepareWireRepair();
  }
  // Must follow the loop: it looks for broken parts, and before the loop ends some may still carry
  // the flag of the previous repair.
  if (fixMotorFinished && fixWireFinished) TryStartPlayPazleGame();
  LayOutButtons(name);
}

void BrokenMotorManager::PrepareMotorRepair() {
  engine::log::Info("The motor is broken");
  cog->SetLevel(true, 0);
  // The level is set up but kept hidden, since the puzzle is asked for only when the child presses
  // `fixMotor`.
  cog->HideCurrentLevel();
  fixMotor->GetObject().SetActive(true);
  fixMotorFinished = false;
  smoke->Play();
  // Kept so that a later `Reset` with a name can take this part's highlight away.
  tempBrokenDetail = "motor";
}

void BrokenMotorManager::PrepareWireRepair() {
  engine::log::Info("The battery is broken");
  piping->SetLevel(true, 0);
  piping->HideCurrentLevel();
  fixWire->GetObject().SetActive(true);
  fixWireFinished = false;
  sparks_rain->Play();
  tempBrokenDetail = "battery";
}

// Puts the right button into a random slot and fills the other slots with wrong ones in list
// order; buttons left over stay parked. If the right slot is 1, the wrong buttons take 0, 2 and 3.
void BrokenMotorManager::LayOutButtons(std::string_view broken_name) {
  for (const auto& button : buttons) button->GetObject().SetLocalX(kParkedX);

  const int right_slot = engine::chance::Range(0, kSlots);
  const auto right = std::ranges::find_if(buttons, [&](const auto& button) { return button->DetailID == broken_name; });
  if (right != buttons.end()) {
    brokenDetailButton = *right;
    brokenDetailButton->GetObject().SetLocalX(SlotX(right_slot));
  }

  int slot = 0;
  for (std::size_t i = 0; i < std::min(buttons.size(), kMostButtons); ++i) {
    if (buttons[i]->DetailID == broken_name) continue;
    // The skip must come before the test for the end. With the right button in slot 3, the fourth
    // wrong one moves `slot` from 3 to 4, and the layout stops there instead of covering the right
    // button.
    if (slot == right_slot) ++slot;
    if (slot == kSlots) return;
    // Height and depth come from the button whose list index equals the slot, not from the one
    // being placed.
    const engine::Vec3 model = buttons.at(static_cast<std::size_t>(slot))->GetObject().LocalPosition();
    buttons[i]->GetObject().SetLocalPosition({SlotX(slot++), model.y, model.z});
  }
}

// The puzzles

void BrokenMotorManager::GoToCogwheel(SpriteTouchHandler& button) {
  // The flag is set and the button hidden before the event goes out, so a listener that calls
  // `TryStartPlayPazleGame` at once finds this puzzle done.
  fixMotorFinished = true;
  button.GetObject().SetActive(false);
  CogwheelGame();
}

void BrokenMotorManager::GoToPiping(SpriteTouchHandler& button) {
  fixWireFinished = true;
  button.GetObject().SetActive(false);
  PipingGame();
}

void BrokenMotorManager::HideFixButtons() {
  fixMotor->GetObject().SetActive(false);
  fixWire->GetObject().SetActive(false);
}

// The swap by hand

void BrokenMotorManager::TryStartPlayPazleGame() {
  // Takes a puzzle's button away and moves the tutorial on. A button that is already off is left
  // alone, so calling again does not disturb the tutorial state.
  const auto retire = [](engine::Object& button, gameState next) {
    if (!button.IsSwitchedOn()) return;
    button.SetActive(false);
    TutorialManager::Instance()->SetState(next);
  };
  if (fixMotorFinished) retire(fixMotor->GetObject(), gameState::brokenMotorPiping);
  if (fixWireFinished) retire(fixWire->GetObject(), gameState::brokenMotorCogwheel);
  // With the motor broken and its puzzle not yet opened, the call ends here and no part can be
  // dragged.
  if (!fixMotorFinished || !fixWireFinished) return;

  for (const auto& part : details) {
    if (part->Broken()) part->playPazleGame = true;
  }
  DelayedCallHandler::Invoke({this, &BrokenMotorManager::AskForBrokenDetail}, kPauseBetweenSteps);
}

void BrokenMotorManager::AskForBrokenDetail() {
  trashcan->ShowTrashcan();
  AudioController::PlayVoice("n-45");
  TutorialManager::Instance()->SetState(gameState::brokenMotorBrokenDetails);
}

void BrokenMotorManager::CheckPositionBrokenDetail(DetailController& part) {
  TutorialManager::Instance()->SetState(gameState::brokenMotorBrokenDetails);
  // Measured in the plane, without depth. A part let go exactly 2 units away still goes back.
  if (glm::distance(part.GetObject().XY(), trashcan->GetObject().XY()) < kTrashcanReach) {
    PlayTrashSound();
    // Marks the part as hidden at once, before it has finished shrinking, so the test below
    // already counts it.
    part.HideObj(trashcan->GetObject().Position());
  } else {
    part.TurnBack();
  }
  // After a miss the broken part is not hidden, and the method ends here. A hidden part ignores
  // touches, so the step below is not scheduled twice for the same part.
  if (std::ranges::any_of(details, [](const auto& one) { return one->Broken() && !one->Hide(); })) return;
  congratulation();
  DelayedCallHandler::Invoke({this, &BrokenMotorManager::OfferNewDetails}, kPauseBetweenSteps);
}

void BrokenMotorManager::OfferNewDetails() {
  trashcan->HideTrashcan();
  // The button whose part was placed in an earlier repair is still at scale 0, so all are brought
  // back before the panel shows.
  for (const auto& button : buttons) button->GetObject().SetLocalScale(1.f);
  panel->ShowPanel();
  AudioController::PlayVoice("n-46");
  TutorialManager::Instance()->SetState(gameState::brokenMotorNewDetails);
}

void BrokenMotorManager::PressButtonNewDetailPanel(ChooseDetail& button) {
  engine::log::Info("The child asks for {}", button.DetailID);
  // Forgets an earlier wrong press, which would otherwise make `CheckPositionNewDetail` ignore
  // this drag.
  UnbrokenDetail = nullptr;
  for (const auto& part : details) {
    if (part->DetailName() != button.DetailID) continue;
    if (part->Broken()) {
      currentDetail = &button;
      // Scale 0 hides the button but leaves it active, and that matters: the release of the drag
      // is reported by this button's own `TouchUpEvent`.
      button.GetObject().SetLocalScale(0.f);
      newDetail->GetObject().SetActive(true);
      newDetail->ChooseNewDetail(button.DetailID);
    } else {
      UnbrokenDetail = &button;
      SayMistake();
    }
  }
}

void BrokenMotorManager::CheckPositionNewDetail() {
  TutorialManager::Instance()->SetState(gameState::brokenMotorNewDetails);
  // A wrong button started no drag, so there is nothing to place or put back.
  if (UnbrokenDetail) return;
  if (!PlaceNewDetail()) {
    // The part was dropped in the wrong place: its button reappears on the panel and can be
    // pressed again.
    if (currentDetail) currentDetail->GetObject().SetLocalScale(1.f);
    currentDetail = nullptr;
  } else if (std::ranges::none_of(details, [](const auto& part) { return part->Hide(); })) {
    // `PlaceNewDetail` clears the hidden flag of the part it renews. When no part is hidden,
    // everything thrown away has been replaced and the refill can begin.
    panel->HidePanel();
    congratulation();
    waterOilManager->ShowWaterOilPanel();
  }
  // Done after a hit and after a miss alike, and only now, because `PlaceNewDetail` reads where
  // the dragged part is.
  newDetail->StopDrag();
  newDetail->GetObject().SetActive(false);
}

bool BrokenMotorManager::PlaceNewDetail() {
  bool placed = false;
  for (const auto& part : details) {
    // Only a part opened for the swap can take the new one, and only under the same name.
    if (!part->playPazleGame || part->DetailName() != newDetail->CurrentDetailName()) continue;
    // Compared with the part's home, not with where it is now, since the old one was moved to the
    // trash can.
    if (glm::distance(Vec2(part->StartPosition()), newDetail->GetObject().XY()) >= kFittingDistance) continue;
    engine::log::Info("The new {} is in place", part->DetailName());
    if (currentDetail) currentDetail->hiden = true;
    // Also takes back the permission to drag, so the renewed part stays in place.
    part->TurnBackAsNew();
    hideLightBrokenDetail(part->DetailName());
    placed = true;
  }
  return placed;
}

// The refill and the end

void BrokenMotorManager::EditorWaterOil() {
  HideFixButtons();
  smoke->Stop();
  sparks_rain->Stop();
  waterOilManager->ShowWaterOilPanel();
}

void BrokenMotorManager::waterOilPanelShowed() {
  TutorialManager::Instance()->SetState(gameState::brokenMotorWaterOil);
  AudioController::PlayVoice("n-47");
  for (const auto& button : buttons) {
    // Undoes the shuffled layout: each button returns to the local place it recorded on its first
    // frame.
    button->GetObject().SetLocalPosition(button->StartPosition());
    button->hiden = false;
  }
}

void BrokenMotorManager::gameOverWaterOil() {
  // Tests and sets the flag in one step, so a second report changes nothing until `Reset` lowers
  // it.
  if (std::exchange(over_, true)) return;
  congratulation();
  CloseHood();
  // The hood starts to close now, and listeners hear of the end two seconds later.
  DelayedCallHandler::Invoke({this, [this] { GameOverEvent(); }}, kPauseAfterRepair);
}

void BrokenMotorManager::congratulation() {
  stars->Play();
  wellDone->Play();
  AudioController::PlaySound("StarsSound");
}

void BrokenMotorManager::CloseHood() {
  AudioController::PlaySound("CloseHood");
  hood->SetTrigger("close");
}

void BrokenMotorManager::Release() {
  panel->HidePanel();
  GetObject().SetActive(false);
  HideFixButtons();
  hideLightBrokenDetail("");
  // Brings the parts home and to full size, whatever stage the repair had reached.
  for (const auto& part : details) part->Reset();
  waterOilManager->Release();
}

// Hints

void BrokenMotorManager::ShowHelpNewDetails() {
  if (!brokenDetailButton) return;
  // Stops an earlier hint first, or two endless tweens would work on the same scale.
  tween.Kill();
  tween = Pulse(brokenDetailButton, kButtonPulseSeconds);
}

void BrokenMotorManager::HideHelpNewDetails() {
  // Without this test, a call with no hint running would bring back a button that is hidden at
  // scale 0 during a drag.
  if (!tween.IsPlaying()) return;
  tween.Kill();
  engine::tween::ScaleTo(brokenDetailButton, 1, kButtonPulseSeconds);
}

// Null when no light has that name, which callers must test.
Ref<engine::Sprite> BrokenMotorManager::HighlightOf(std::string_view name) const {
  const auto& lights = lightBrokenDetailSpriteRenderer;
  const auto found = std::ranges::find_if(lights, [&](const auto& light) { return light->Name() == name; });
  return found == lights.end() ? nullptr : *found;
}

void BrokenMotorManager::setImage(std::string_view name, const std::vector<engine::Picture>& pictures, bool helpColor) {
  const auto light = HighlightOf(name);
  const auto picture = std::ranges::find(pictures, name, &engine::Picture::Name);
  // A part without a light or a picture simply gets no highlight.
  if (!light || picture == pictures.end()) return;
  light->picture = *picture;
  light->color = helpColor ? helpDetailColor : engine::kWhite;
  Pulse(light, kHighlightPulseSeconds);
}

void BrokenMotorManager::hideLightBrokenDetail(std::string_view name) {
  if (name.empty()) {
    // A light is hidden by emptying its picture; its object stays active for the next `setImage`.
    for (const auto& light : lightBrokenDetailSpriteRenderer) light->picture = {};
  } else if (const auto light = HighlightOf(name)) {
    light->picture = {};
  }
}

}  // namespace Workshop
