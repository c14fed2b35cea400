/*
 * Moves two rams along one shared `progress` while the panel's up or down button is held. A press
 * sets the direction, OnFrame advances `progress` and places the rams, and a release or the end of
 * the way clears the direction. Between presses `progress` stays where it was.
 */
#include "game/carservice/tires/jack.h"

#include "engine/core/clock.h"
#include "game/carservice/tires/sound_loop.h"

namespace {

const engine::Vec3 kRise1{0, 1.47f, 0};
const engine::Vec3 kRise2{0, 2.21f, 0};

}  // namespace

void Jack::Describe(engine::Fields<Jack>& fields) {
  fields.Required("element_1", &Jack::element_1);
  fields.Required("element_2", &Jack::element_2);
  fields.Required("controlPanel", &Jack::controlPanel);
  fields.Add("speed", &Jack::speed);
  fields.Required("handler", &Jack::handler);
  fields.Add("indicator", &Jack::indicator);
}

void Jack::OnEnable() {
  Listen(controlPanel, &::ControlPanel::ButtonPress, {this, &Jack::PickUp});
  Listen(controlPanel, &::ControlPanel::ButtonPress, {this, &Jack::PutDown});
  Listen(controlPanel, &::ControlPanel::ButtonUp, {this, &Jack::Cancel});
}

void Jack::OnFirstFrame() {
  // These places count as the bottom, so the rams have to be down when the scene starts.
  startPositionElement1 = element_1->LocalPosition();
  startPositionElement2 = element_2->LocalPosition();
  targetElement1 = startPositionElement1 + kRise1;
  targetElement2 = startPositionElement2 + kRise2;
  ren = Get<engine::Sprite>();
}

void Jack::PickUp(const std::string& button) {
  if (button == "up") Run(true);
}

void Jack::PutDown(const std::string& button) {
  if (button == "down") Run(false);
}

void Jack::Run(bool upwards) {
  RestartLoop(_jackSound, "donkpat");
  up = upwards;
  down = !upwards;
}

void Jack::Cancel() {
  if (indicator) indicator->GetObject().SetActive(false);
  _jackSound.Stop();
  up = down = false;
}

void Jack::Switch(bool on) {
  on ? controlPanel->ActivateControlPanel() : controlPanel->TurnOffAndHideControlPanel(false);
}

void Jack::OnFrame() {
  if (up || down) {
    const float end = up ? 1 : 0;
    // The exact comparison relies on MoveTowards landing on `end`. The event comes a frame after
    // the rams arrive, and again if the same button is pressed there.
    if (progress == end) {
      (up ? Top : Bottom)();
      return Cancel();
    }
    if (indicator) indicator->GetObject().SetActive(true);
    // At 0.4 a second the whole way takes 2.5 seconds, as long as the car's 10 degrees at its
    // default 4 a second.
    progress = engine::MoveTowards(progress, end, speed * engine::clock::Delta());
  }
  ShowProgress();
}

void Jack::ShowProgress() {
  // With `lifting` off, a `progress` of 0.3 shows as 0.7.
  if (indicator) indicator->value = lifting ? progress : 1 - progress;
  element_1->SetLocalPosition(engine::Lerp(startPositionElement1, targetElement1, progress));
  element_2->SetLocalPosition(engine::Lerp(startPositionElement2, targetElement2, progress));
}
