/*
 * Brings a panel with two buttons down into reach and reports the touches on them. Activation
 * leaves it in `tryTurnOn`, where it either follows the finger down or, with `OnTouchShowPanel`,
 * slides down after a tap. Once it has arrived the state becomes `on`, and only then do TouchStart
 * and TouchUp send ButtonPress and ButtonUp. Hiding resets the state at once and slides the panel
 * back.
 */
#include "game/carservice/tires/control_panel.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/placement.h"
#include "game/carservice/tires/tire_service_controller.h"

namespace {

constexpr float kSlideSeconds = 1;

}  // namespace

void ControlPanel::Describe(engine::Fields<ControlPanel>& fields) {
  fields.Inherit<SpriteTouchHandler>();
  fields.Add("startPoint", &ControlPanel::startPoint);
  fields.Add("positionForWork", &ControlPanel::positionForWork);
  fields.Required("col1", &ControlPanel::col1);
  fields.Required("col2", &ControlPanel::col2);
  fields.Required("imageButtonPressUp", &ControlPanel::imageButtonPressUp);
  fields.Required("imageButtonPressDown", &ControlPanel::imageButtonPressDown);
  fields.Add("redColorLight", &ControlPanel::redColorLight);
  fields.Add("greenColorLight", &ControlPanel::greenColorLight);
  fields.Add("greenLight", &ControlPanel::greenLight);
  fields.Required("SignalLight", &ControlPanel::SignalLight);
  fields.Add("finger", &ControlPanel::finger);
  fields.Required("helpFingerTop", &ControlPanel::helpFingerTop);
  fields.Required("helpFingerBottom", &ControlPanel::helpFingerBottom);
  fields.Add("OnTouchShowPanel", &ControlPanel::OnTouchShowPanel);
  fields.Add("ButtonPress", &ControlPanel::ButtonPress);
  fields.Add("ButtonUp", &ControlPanel::ButtonUp);
  fields.Add("StartControlEvent", &ControlPanel::StartControlEvent);
}

void ControlPanel::OnFirstFrame() {
  tireService = GetObject().GetInParents<TireServiceController>();
  TurnOffAndHideControlPanel(true);
}

void ControlPanel::ActivateControlPanel() {
  GetObject().SetActive(true);
  if (finger) finger->On();
  ShowLight(true);
  state = ControlState::tryTurnOn;
}

void ControlPanel::TurnOffAndHideControlPanel(bool instant) {
  state = ControlState::off;
  ShowLight(false);
  HidePressedImages();
  // The state is already `off` during the slide, so touches do nothing while the panel leaves; the
  // object itself is switched off at the end.
  engine::tween::MoveTo(this, startPoint->Position(), instant ? 0 : kSlideSeconds).OnComplete(this, [this] {
    GetObject().SetActive(false);
  });
}

void ControlPanel::ShowLight(bool green) {
  SignalLight->picture = green ? greenColorLight : redColorLight;
  if (greenLight) greenLight->SetActive(green);
}

void ControlPanel::HidePressedImages() {
  imageButtonPressUp->SetActive(false);
  imageButtonPressDown->SetActive(false);
}

void ControlPanel::ShowHelpFinger(std::string_view name) {
  helpFingerTop->SetActive(name == "top");
  helpFingerBottom->SetActive(name == "bottom");
}

engine::Vec2 ControlPanel::PointerInView() const {
  return engine::Vec2(tireService->MainCamera()->ScreenToWorld(engine::input::PointerPosition()));
}

// The panel hangs above its working place, so the start has the larger y. Both ends are excluded:
// a panel resting at either one is not on the way.
bool ControlPanel::IsOnTheWay(float y) const { return y > positionForWork->XY().y && y < startPoint->XY().y; }

void ControlPanel::TouchStart(engine::Gesture& gesture) {
  if (!gesture.Picked(GetObject())) return;
  if (state == ControlState::tryTurnOn && !OnTouchShowPanel) {
    // Catches a panel that is still sliding back up after half a pull, so that the tween and the
    // finger do not both move it.
    tweener.Kill();
    if (GetObject().XY().y > positionForWork->XY().y) DragPanel = Start(Pull());
  }
  if (state != ControlState::on) return;
  const engine::Vec2 point = PointerInView();
  if (col1->Contains(point)) Press(*imageButtonPressUp, "up");
  if (col2->Contains(point)) Press(*imageButtonPressDown, "down");
}

engine::Routine ControlPanel::Pull() {
  // Follows only the finger's height. While the finger is above the start the panel stays put, and
  // the loop ends once the finger is at or below the working place.
  for (float y = PointerInView().y; y > positionForWork->XY().y; y = PointerInView().y) {
    if (IsOnTheWay(y)) GetObject().SetPosition({startPoint->Position().x, y, startPoint->Position().z});
    co_await engine::NextFrame{};
  }
  GetObject().SetPosition(positionForWork->Position());
  StartControlEvent(pressUpButton ? "LiftUp" : "PutDown");
  pressUpButton = !pressUpButton;
  state = ControlState::on;
}

void ControlPanel::Press(engine::Object& image, const std::string& button) {
  Qor::AudioController::PlaySound("knopka");
  image.SetActive(true);
  ButtonPress(button);
  engine::log::Info("{}", Label());
}

void ControlPanel::TouchUp(engine::Gesture& gesture) {
  if (!gesture.Picked(GetObject())) return;
  if (state == ControlState::tryTurnOn) OnTouchShowPanel ? SlideToWork() : LetGoOfPull();
  // A pull that was finished under the finger arrives here already `on`, so ButtonUp can come
  // without a ButtonPress before it.
  if (state != ControlState::on) return;
  HidePressedImages();
  ButtonUp();
}

void ControlPanel::SlideToWork() {
  if (finger) finger->Off();
  engine::tween::MoveTo(this, positionForWork->Position(), kSlideSeconds).OnComplete(this, [this] {
    state = ControlState::on;
    ReportSlide();
  });
}

void ControlPanel::LetGoOfPull() {
  DragPanel.Stop();
  // A panel that never left the start has nothing to slide back, and reports nothing.
  if (!IsOnTheWay(GetObject().XY().y)) return;
  tweener =
      engine::tween::MoveTo(this, startPoint->Position(), kSlideSeconds).OnComplete(this, &ControlPanel::ReportSlide);
}

void ControlPanel::ReportSlide() {
  // Flips before it reports, so from true the first slide says "liftUp"; Pull flips after its
  // report and also starts with "LiftUp".
  liftPlatform = !liftPlatform;
  GameStageEvent(liftPlatform ? "putDown" : "liftUp");
}
