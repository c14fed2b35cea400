/*
 * Takes the pump through two states. In drag it follows the finger and then either slides home or
 * settles at a wheel; in touch a tap is a stroke that also moves the gauge. Settle leads from the
 * first to the second, and Reset back again. `ready` holds back further taps until the stroke's
 * clip has ended.
 */
#include "game/carservice/tires/older/pump.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/tween/placement.h"
#include "game/carservice/tires/older/tutorial_manager.h"
#include "services/audio/audio_controller.h"

namespace TireService {
namespace {

using engine::Vec2;

constexpr float kDropReach = 2;
constexpr float kSettleSeconds = 0.5f;
constexpr std::string_view kStroke = "TurnOn";

}  // namespace

void Pump::Describe(engine::Fields<Pump>& fields) {
  fields.Inherit<SpriteTouchHandler>();
  fields.Required("pump", &Pump::pump);
  fields.Required("manometer", &Pump::manometer);
  fields.Add("front", &Pump::front);
  fields.Add("back", &Pump::back);
}

void Pump::OnFirstFrame() {
  startPosition = GetObject().Position();
  pump->on_end += {this, &Pump::OnEndAnim};
}

void Pump::SetPumpPositionToPumping(engine::Ref<engine::Object> position) {
  pumpPositionToPumping = position;
  position->SetActive(true);
}

void Pump::TouchStart(engine::Gesture& gesture) {
  if (!gesture.Picked(GetObject()) || !on || state != pumpState::drag) return;
  TutorialManager::Instance()->SwitchOff();
  // Otherwise the slide home would go on pulling the pump against the finger.
  seq.Kill();
  StartFollowFinger();
}

void Pump::TouchUp(engine::Gesture& gesture) {
  if (!gesture.Picked(GetObject()) || !on) return;
  if (state == pumpState::drag) {
    Drop();
  } else if (ready) {
    Push();
  }
}

void Pump::Drop() {
  StopFollowFinger();
  const auto from_marker = [this](Vec2 point) { return glm::distance(point, pumpPositionToPumping->XY()); };
  if (from_marker(GetObject().XY()) >= kDropReach) {
    // The hint comes before the slide for the reason given in Reset.
    TutorialManager::Instance()->SetState(gameState::movementPump);
    return SlideHome();
  }
  // Picks the stand nearer to the marker, not to the pump: with the marker at x 4, front at 5 and
  // back at 9, it is front. A tie gives back.
  const engine::Vec3 place = from_marker(Vec2(front)) < from_marker(Vec2(back)) ? front : back;
  engine::tween::MoveTo(this, place, kSettleSeconds).OnComplete(this, &Pump::Settle);
}

void Pump::Settle() {
  pumpPositionToPumping->SetActive(false);
  PumpOnPosition();
  Qor::AudioController::PlaySound("settingPupm");
  state = pumpState::touch;
}

void Pump::Push() {
  TutorialManager::Instance()->SetState(gameState::pumpWheel);
  // Raised once in the pump's life, as Reset does not set the flag again.
  if (std::exchange(firstPush, false)) FirstPush();
  Qor::AudioController::PlaySound("pump");
  // Needed before Click on each push, since the gauge ignores pushes while off and switches itself
  // off when full.
  manometer->Switch(true);
  pump->Play(kStroke);
  manometer->Click();
  ready = false;
}

void Pump::OnEndAnim(const engine::Take& take) {
  // The end of another clip must not free the pump for the next stroke.
  if (take.ClipName() != kStroke) return;
  engine::log::Info("end Pump");
  ready = true;
}

void Pump::Reset() {
  on = false;
  state = pumpState::drag;
  // In this order, since the hints stop every tween of the pump.
  TutorialManager::Instance()->SetState(gameState::carMoveAway);
  SlideHome();
}

void Pump::SlideHome() {
  // Distance over speed, so 10 units at a speed of 5 take 2 seconds. The speed must be above 0.
  const float seconds = glm::distance(GetObject().XY(), Vec2(startPosition)) / speed;
  seq = engine::Sequence(this).Then(engine::tween::MoveTo(this, startPosition, seconds).Linear());
}

}  // namespace TireService
