/*
 * Moves the camera and the scenery of the flight. CameraController and ParallaxBackground advance
 * by frames and share one condition, so they stop together when movement is disabled or something
 * blocks the aircraft's front. CameraFollow works in physics steps and closes in on its target
 * gradually.
 */
#include "game/flight/terrain/scrolling.h"

#include "engine/core/clock.h"
#include "framework/ui/get_screen.h"
#include "game/flight/level/player.h"

namespace QorStudio {
namespace {

bool IsGettingForward() { return Player::enableMovement() && !Player::frontGrounded(); }

}  // namespace

void CameraFollow::Describe(engine::Fields<CameraFollow>& fields) {
  fields.Add("m_PlayerTarget", &CameraFollow::m_PlayerTarget);
}

void CameraFollow::OnWake() {
  constexpr float kRoomBehind = 2.5f;
  // If the left edge is at -9 on waking, the offset is 6.5, which leaves the aircraft 2.5 units
  // inside the edge.
  m_Offset = std::abs(Qor::GetScreen::left()) - kRoomBehind;
}

void CameraFollow::OnPhysicsStep() {
  const float x = GetObject().Position().x;
  // The camera's own x is the lower bound, so an aircraft that falls back cannot pull it left.
  const float target = std::max(x, Player::instance->GetObject().Position().x + m_Offset);
  // A step of 0.02 seconds closes 0.4 per cent of the gap.
  GetObject().SetX(engine::Lerp(x, target, engine::clock::Delta() * 0.2f));
}

void CameraController::Describe(engine::Fields<CameraController>& fields) {
  fields.Add("m_Speed", &CameraController::m_Speed);
}

void CameraController::OnFrame() {
  constexpr float kLongestStep = 5;
  if (!IsGettingForward()) return;
  const engine::Vec2 here = GetObject().XY();
  // The cap limits a long frame: at speed 6, a full second's hitch moves 5 units, not 6.
  GetObject().SetPosition({here.x + std::min(m_Speed * engine::clock::Delta(), kLongestStep), here.y, 0});
}

void MovingObject::Describe(engine::Fields<MovingObject>& fields) { fields.Add("m_Speed", &MovingObject::m_Speed); }

float MovingPlayerObject::m_MovingSpeed() const {
  return Player::enableMovement() ? Player::currentForwardSpeed() * m_Speed : 0;
}

void ParallaxBackground::Describe(engine::Fields<ParallaxBackground>& fields) {
  fields.Required("m_ParallaxTarget", &ParallaxBackground::m_ParallaxTarget);
  fields.Add("m_HorizontalSpeed", &ParallaxBackground::m_HorizontalSpeed);
  fields.Add("m_VerticalSpeed", &ParallaxBackground::m_VerticalSpeed);
}

void ParallaxBackground::OnFrame() {
  if (!IsGettingForward()) return;
  // It doubles as the blend weight below, so it must not pass 1.
  const float step = engine::Clamp01(engine::clock::Delta());
  const engine::Vec2 here = GetObject().XY();
  // With the target at height 5 and a share of 0.2, the layer leans towards height 1.
  GetObject().SetXY({here.x - m_HorizontalSpeed * step,
                     engine::Lerp(here.y, m_ParallaxTarget->Position().y * m_VerticalSpeed, step)});
}

}  // namespace QorStudio
