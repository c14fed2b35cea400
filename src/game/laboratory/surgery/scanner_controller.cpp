/*
 * Animates the scanner's beam and readouts with tweens. The pulse runs by itself from the first
 * frame, while the playground drives the rest: StartScan loops the beam and its caption, StopScan
 * ends them, and Zoom types the magnification. LaserMove carries the request to stop from StopScan
 * to the beam's own callback.
 */
#include "game/laboratory/surgery/scanner_controller.h"

#include "engine/core/chance.h"
#include "engine/tween/looks.h"
#include "engine/tween/placement.h"

using namespace engine;

namespace {

constexpr float kBeamBottom = -3.6f;
constexpr float kBeamTop = 5.5f;
constexpr float kSweepSeconds = 3;
constexpr float kTypingSeconds = 2;
constexpr float kPuzzledSeconds = 0.5f;
constexpr int kSlowestPulse = 79;
constexpr int kFastestPulse = 84;

}  // namespace

void ScannerController::Describe(Fields<ScannerController>& fields) {
  fields.Required("top_left", &ScannerController::top_left);
  fields.Required("top_right", &ScannerController::top_right);
  fields.Required("bottom_left", &ScannerController::bottom_left);
  fields.Required("bottom_right", &ScannerController::bottom_right);
  fields.Required("laser", &ScannerController::laser);
  fields.Add("RedBulbs", &ScannerController::RedBulbs);
  fields.Add("GreanBulbs", &ScannerController::GreanBulbs);
}

void ScannerController::OnFirstFrame() {
  bottom_left->SetText("100");
  laser->SetY(kBeamBottom);
  // The period equals the typing time, so one pulse is fully typed as the next begins.
  tween::AfterGameTime(kTypingSeconds, {this, &ScannerController::ShowPulse}).Loops(Tween::kForever);
  top_right->SetText("");
  LaserMove = true;
}

void ScannerController::ShowPulse() {
  // The upper bound is excluded, so the added 1 lets 84 come up too.
  const int pulse = chance::Range(kSlowestPulse, kFastestPulse + 1);
  top_leftTween = tween::TypeText(top_left, std::to_string(pulse), kTypingSeconds);
}

void ScannerController::StartScan() {
  LaserMove = true;
  laserTween = tween::MoveYTo(laser, kBeamTop, kSweepSeconds)
                   .Loops(Tween::kForever)
                   .OnPass(this, &ScannerController::OnSweepEnd);
  bottom_right->SetText("");
  bottom_rightTween = tween::TypeText(bottom_right, "SCANING...", kTypingSeconds).Loops(Tween::kForever);
}

void ScannerController::OnSweepEnd() {
  // Runs at the end of each pass, so the beam halts there and not midway. A stop 1 s into a 3 s
  // sweep leaves it moving for 2 s more.
  if (!LaserMove) laserTween.Kill();
}

void ScannerController::StopScan() {
  // The caption stops at once, with whatever part of it has been typed, while the beam waits for
  // OnSweepEnd.
  bottom_rightTween.Kill();
  LaserMove = false;
}

void ScannerController::Zoom(float duration, std::string interest) {
  bottom_leftTween = tween::TypeText(bottom_left, std::move(interest), duration, tween::Scramble::Numerals);
}

void ScannerController::Top_Right_Text_Animation() {
  top_right->SetText("");
  top_rightTween = tween::TypeText(top_right, "__??__", kPuzzledSeconds).Loops(Tween::kForever);
}
