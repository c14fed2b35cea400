/*
 * Plays a scripted scene: the first frame books every spawn, lane change and the move to the next
 * scene, while the physics step carries the move target forward. Objects come from named pools and
 * are placed relative to that target, so they appear ahead of the boat however far it has gone.
 * Lane numbers index `m_Lines`, which therefore needs an entry for each lane the script uses.
 */
#include "game/laboratory/boat/rescue_boat_controller.h"

#include "engine/core/clock.h"
#include "engine/particles/particles.h"
#include "engine/ui/image.h"
#include "game/kit/fill_bar.h"
#include "game/kit/get_screen.h"
#include "game/laboratory/boat/rescue_boat_obstacle.h"
#include "game/laboratory/boat/rescue_boat_player.h"
#include "game/laboratory/cutscenes/staging.h"
#include "game/shell/scenes.h"

using namespace engine;

namespace {

constexpr float kBeyondTheEdge = 3;

}  // namespace

void RescueBoatController::Line::Describe(Fields<Line>& fields) {
  fields.Required("m_PositionY", &Line::m_PositionY);
  fields.Add("m_ScaleFactor", &Line::m_ScaleFactor);
}

void RescueBoatController::Describe(Fields<RescueBoatController>& fields) {
  using Self = RescueBoatController;
  fields.Required("m_Lines", &Self::m_Lines);
  fields.Add("m_Fillbar", &Self::m_Fillbar);
  fields.Add("fadeImage", &Self::fadeImage);
  fields.Required("m_MoveTarget", &Self::m_MoveTarget);
  fields.Required("m_Player", &Self::m_Player);
  fields.Add("m_MovementSpeed", &Self::m_MovementSpeed);
  fields.Add("m_SpawnDelay", &Self::m_SpawnDelay);
  fields.Add("m_FirstSpawnOffset", &Self::m_FirstSpawnOffset);
  fields.Required("splashParticle", &Self::splashParticle);
  fields.Add("m_Distance", &Self::m_Distance);
}

void RescueBoatController::OnWake() {
  instance.Claim(this);
  // `Check` measures the way made from here, so the target may start at any x.
  m_StartXPosition = m_MoveTarget->Position().x;
  m_NextSpawnTime = clock::Time() + m_FirstSpawnOffset;
}

void RescueBoatController::OnFirstFrame() {
  using Boat = RescueBoatPlayer;
  // All times count from the first frame, not from the step before: the step at 7 comes three
  // seconds after the one at 4.
  const auto at = [this](float seconds, auto act) { tween::AfterGameTime(seconds, {this, act}); };
  at(1, [this] {
    SpawnFrom(POOL_CHARACTER, Boat::LINE_BOTTOM);
    SpawnFrom(POOL_OBSTACLE, Boat::LINE_MIDDLE);
  });
  at(4, [this] {
    SpawnFrom(POOL_OBSTACLE, Boat::LINE_TOP);
    m_Player->ChangeLine(Boat::LINE_BOTTOM);
  });
  at(7, [this] {
    SpawnFrom(POOL_CHARACTER, Boat::LINE_MIDDLE);
    SpawnFrom(POOL_OBSTACLE, Boat::LINE_TOP);
  });
  at(8, [this] { m_Player->ChangeLine(Boat::LINE_MIDDLE); });
  at(9, [] { staging::GoOnTo(Qor::Scenes::MiniGameRescueBoat); });
}

void RescueBoatController::OnPhysicsStep() {
  if (m_IsActive && RescueBoatPlayer::isMoving()) Move();
}

// Moves along the target's own x axis, so turning the target turns its course.
void RescueBoatController::Move() {
  m_MoveTarget->MoveBy(m_MoveTarget->Rotation() * Vec3(m_MovementSpeed * clock::kPhysicsStep, 0, 0));
}

// The pool must exist under this name. One with no free object is harmless, since `Spawn` passes
// over an empty reference.
void RescueBoatController::SpawnFrom(std::string_view pool, int lineId) {
  Spawn(PoolManager::GetPoolByName(pool)->GetPooledObject(), lineId);
}

void RescueBoatController::Spawn(Ref<Object> spawnObject, int lineId) {
  if (!spawnObject) return;
  // Looked up before the object is switched on, so a lane that does not exist throws with the
  // object still untouched.
  const Line& line = m_Lines.at(lineId);
  spawnObject->SetActive(true);
  // With the target at x = 10 and a right edge of 9, the object appears at 22.
  spawnObject->SetXY({m_MoveTarget->Position().x + GetScreen::right() + kBeyondTheEdge, line.positionY()});
  spawnObject->Get<RescueBoatObstacle>()->Init(lineId);
  spawnObject->SetLocalScale(line.scaleFactor());
}

void RescueBoatController::PlaySplash() { instance->splashParticle->Play(); }

// Starting at x = 4 with a distance of 200, a target at 104 shows 0.5 on the bar. Exactly 1 still
// answers false, and the distance must not be 0, as it is the divisor.
bool RescueBoatController::Check() {
  const float share = (m_MoveTarget->Position().x - m_StartXPosition) / static_cast<float>(m_Distance);
  m_Fillbar->SetValue(share);
  return share > 1;
}
