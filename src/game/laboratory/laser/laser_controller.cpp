/*
 * Turns a gun towards the touched point and flies its single bolt until it leaves the screen.
 * Whether the bolt is active serves as the reload state: `Shot` refuses while it is, and `OnFrame`
 * moves it only then.
 */
#include "game/laboratory/laser/laser_controller.h"

#include "engine/core/clock.h"
#include "engine/scene/templates.h"
#include "game/kit/get_screen.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr float kQuarterTurn = 90;
constexpr Vec3 kLeft{-1, 0, 0};

}  // namespace

void LaserController::Describe(Fields<LaserController>& fields) {
  fields.Required("laserLight", &LaserController::laserLight);
  fields.Required("pointLight", &LaserController::pointLight);
  fields.Add("speed", &LaserController::speed);
}

void LaserController::OnWake() {
  line = Instantiate(laserLight);
  ShowBolt(false);
  topPosition = GetScreen::top();
  bottomPosition = GetScreen::bottom();
  sidePosition = GetScreen::right();
}

void LaserController::Shot(Vec3 shotPoint) {
  if (line->IsActive()) return;
  Object& gun = GetObject();
  Qor::AudioController::PlaySound("laser");
  const Vec2 aim = Vec2(shotPoint) - gun.XY();
  // `atan2` counts from the right, but the gun rests pointing up: a target straight above gives 90
  // - 90 = 0, one to the right 0 - 90 = -90.
  gun.SetAngle(glm::degrees(std::atan2(aim.y, aim.x)) - kQuarterTurn);
  line->SetParent(&gun);
  line->SetPosition(gun.Position());
  // A quarter turn clockwise makes the bolt's own left the gun's up.
  line->SetLocalAngle(-kQuarterTurn);
  ShowBolt(true);
}

void LaserController::OnFrame() {
  if (!line->IsActive()) return;
  line->MoveBy(line->Rotation() * kLeft * (speed * clock::Delta()));
  const Vec2 at = line->XY();
  // One side bound serves both edges, for a view centred on x 0.
  if (at.y >= topPosition || at.y <= bottomPosition || std::abs(at.x) >= sidePosition) ShowBolt(false);
}

void LaserController::ShowBolt(bool shown) {
  line->SetActive(shown);
  pointLight->SetActive(shown);
}
