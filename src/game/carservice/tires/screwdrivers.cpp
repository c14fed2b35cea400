/*
 * Drives two power tools that differ in what decides when a bolt is done. Screwdriver flies there
 * in Working and leaves the rest to its clip, whose calls through ScrewdriverHelper start the
 * sound and finish the bolt. Screwdriver_2 is dragged: OnFrame watches its tip, and a timer
 * finishes the bolt if the player holds on long enough. Both report through ScrewedBolt and go
 * home through their handler.
 */
#include "game/carservice/tires/screwdrivers.h"

#include "engine/tween/placement.h"
#include "game/carservice/tires/sound_loop.h"

namespace tween = engine::tween;

namespace {

constexpr float kUsualSeconds = 2;
constexpr float kReach = 1.2f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kReturnDelay = 0.1f;

void AllowDrag(SpriteTouchHandler& handler, bool allowed) {
  handler.turn_off = !allowed;
  handler.turnBack = allowed;
  handler.SwitchDrag(allowed);
}

}  // namespace

void ScrewdriverHelper::Describe(engine::Fields<ScrewdriverHelper>& fields) {
  fields.Operation("Working", &ScrewdriverHelper::Working);
  fields.Operation("StopWorking", &ScrewdriverHelper::StopWorking);
}

void Screwdriver::Describe(engine::Fields<Screwdriver>& fields) {
  fields.Required("handler", &Screwdriver::handler);
  fields.Add("speed", &Screwdriver::speed);
  fields.Required("anim", &Screwdriver::anim);
  fields.Required("screwdriverHelper", &Screwdriver::screwdriverHelper);
  fields.Operation("Switch", &Screwdriver::Switch);
  fields.Operation("SetWorkingState", &Screwdriver::SetWorkingState);
  fields.Operation("Working", &Screwdriver::Working);
}

void Screwdriver::OnEnable() {
  Listen(screwdriverHelper, &ScrewdriverHelper::WorkingEvent, {this, &Screwdriver::StartMotor});
  Listen(screwdriverHelper, &ScrewdriverHelper::StopWorkingEvent, {this, &Screwdriver::FinishBolt});
}

void Screwdriver::Switch(bool on) {
  handler->SetEnabled(true);
  AllowDrag(*handler, on);
}

void Screwdriver::Working(engine::Ref<engine::Object> bolt) {
  // Stops one unit short of the bolt along z. BySpeed makes `speed` a pace rather than a duration,
  // and the clip is triggered on arrival.
  tween::MoveTo(this, bolt->Position() - engine::Vec3{0, 0, 1}, speed).BySpeed().OnComplete(this, [this] {
    anim->SetTrigger("Vibration");
  });
}

void Screwdriver::StartMotor() { RestartLoop(_screwdriverSound, "Screwdriver"); }

void Screwdriver::FinishBolt() {
  ScrewedBolt();
  _screwdriverSound.Stop();
  StopWork();
}

void Screwdriver::StopWork() {
  anim->SetTrigger("NormalWait");
  handler->TurnBack();
}

void Screwdriver_2::Describe(engine::Fields<Screwdriver_2>& fields) {
  fields.Required("handler", &Screwdriver_2::handler);
  fields.Add("TimeFinished", &Screwdriver_2::TimeFinished);
  fields.Required("anim", &Screwdriver_2::anim);
  fields.Required("screwdriverHelper", &Screwdriver_2::screwdriverHelper);
  fields.Operation("StartWorking", &Screwdriver_2::StartWorking);
}

void Screwdriver_2::OnEnable() {
  Listen(handler, &SpriteTouchHandler::ObjTouchStart, {this, &Screwdriver_2::OnPress});
  Listen(handler, &SpriteTouchHandler::ObjTouchUp, {this, &Screwdriver_2::OnRelease});
  Listen(handler, &SpriteTouchHandler::Returned, {this, &Screwdriver_2::OnReturned});
}

void Screwdriver_2::OnFirstFrame() {
  // Only the height is measured, so the tip has to lie straight above or below the tool's origin.
  offset = GetObject().XY().y - screwdriverHelper->XY().y;
  if (TimeFinished <= 0) TimeFinished = kUsualSeconds;
}

void Screwdriver_2::StartWorking(engine::Ref<engine::Object> bolt) {
  tempBolt = bolt;
  handler->SetEnabled(true);
  AllowDrag(*handler, true);
  // OnFrame reads tempBolt while this is true, so the bolt has to be set by now.
  working = true;
}

void Screwdriver_2::OnFrame() {
  if (!working || !press) return;
  const bool at_bolt = glm::distance(screwdriverHelper->XY(), tempBolt->XY()) < kReach;
  // The flag makes each crossing of the reach act once instead of on every frame.
  if (at_bolt && !vibration) {
    StartVibration();
  } else if (!at_bolt && vibration) {
    StopVibration();
    ResetTimer();
  }
}

void Screwdriver_2::StartVibration() {
  vibration = true;
  // Lets the tool snap to the bolt without the finger pulling at it.
  handler->SwitchDrag(false);
  // With the tool at y 5 and its tip at 3.5, the offset is 1.5, so for a bolt at y 1 the tool goes
  // to 2.5.
  tempTween = tween::MoveXYTo(this, tempBolt->XY() + engine::Vec2{0, offset}, kSnapSeconds);
  anim->SetBool("VibrationBool", true);
  RestartLoop(_screwdriverSound, "Screwdriver");
  // Holds do not add up: let go after 1.5 of 2 seconds, and the next try needs the full 2.
  timer = tween::AfterRealTime(TimeFinished, {this, &Screwdriver_2::FinishBolt});
}

void Screwdriver_2::StopVibration() {
  vibration = false;
  _screwdriverSound.Stop();
  anim->SetBool("VibrationBool", false);
}

void Screwdriver_2::FinishBolt() {
  // Finished needs `working` still true to stop the motor. ScrewedBolt comes last, so that a
  // listener may call StartWorking at once without its flag being cleared here.
  Finished();
  working = press = false;
  ScrewedBolt();
}

void Screwdriver_2::Finished() {
  if (working && vibration) StopVibration();
  AllowDrag(*handler, false);
  tween::AfterRealTime(kReturnDelay, {this, [this] { handler->TurnBack(); }});
}

void Screwdriver_2::OnRelease(SpriteTouchHandler&) {
  press = false;
  Finished();
  // The snap must not pull against the way home, and the timer must not finish a bolt that was let
  // go.
  tempTween.Kill();
  ResetTimer();
}

void Screwdriver_2::OnReturned(SpriteTouchHandler&) {
  // After an early release `working` is still true, so the player can try again. After a finished
  // bolt the tool stays off until StartWorking.
  if (working) AllowDrag(*handler, true);
}
