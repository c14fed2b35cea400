/*
 * Turns the panel's buttons into pumping air in or letting it out. A press starts a sound and the
 * gauge; the release only stops the gauge, whose StopEvent then brings the percentage to Stop,
 * where the sounds end and the pressure is judged.
 */
#include "game/carservice/tires/compressor.h"

#include "game/carservice/tires/sound_loop.h"

namespace TireService_2 {
namespace {

constexpr int kLeastGoodPercent = 41;
constexpr int kMostGoodPercent = 59;

}  // namespace

void Compressor::Describe(engine::Fields<Compressor>& fields) {
  fields.Required("controlPanel", &Compressor::controlPanel);
  fields.Required("compressorSkeleton", &Compressor::compressorSkeleton);
  fields.Required("manometer", &Compressor::manometer);
}

void Compressor::OnEnable() {
  // Both handlers hear each press and pick out their own by the button's word.
  Listen(controlPanel, &ControlPanel::ButtonPress, {this, &Compressor::Pumping});
  Listen(controlPanel, &ControlPanel::ButtonPress, {this, &Compressor::BlowAway});
  Listen(controlPanel, &ControlPanel::ButtonUp, {this, &Compressor::TurnOff});
  Listen(manometer, &Manometer::StopEvent, {this, &Compressor::Stop});
}

void Compressor::Switch(bool on, WheelState state) {
  if (on) {
    controlPanel->ActivateControlPanel();
    manometer->ShowManometer();
    manometer->SetWheelState(state);
  } else {
    controlPanel->TurnOffAndHideControlPanel(false);
    manometer->HideManometer();
  }
}

void Compressor::Pumping(const std::string& button) {
  if (button != "up") return;
  compressorSkeleton->Play("TurnOn", engine::Rig::kLoop);
  RestartLoop(_compressorSound, "CompressorWorking");
  manometer->Pumping();
}

void Compressor::BlowAway(const std::string& button) {
  if (button != "down") return;
  RestartLoop(_blowSound, "BlowAway");
  manometer->BlowAway();
}

void Compressor::Stop(int percent) {
  compressorSkeleton->Play("Idle", engine::Rig::kLoop);
  // Stops both loops, since the gauge reports a percentage and not which way it was moving.
  _blowSound.Stop();
  _compressorSound.Stop();
  // Both limits count: 41 and 59 percent pass, while 40 and 60 raise nothing.
  if (percent >= kLeastGoodPercent && percent <= kMostGoodPercent) WheelNormal();
}

}  // namespace TireService_2
