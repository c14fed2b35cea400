/*
 * Turns the gun towards a given point and sends a short-lived beam there, with the light on until
 * it lands.
 */
#include "game/laboratory/microbes/blaster.h"

#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr float kQuarterTurn = 90;
constexpr float kBeamSeconds = 0.2f;
constexpr float kAwayHeight = 10;

}  // namespace

void Blaster::Describe(Fields<Blaster>& fields) {
  fields.Required("laserLight", &Blaster::laserLight);
  fields.Required("pointLight", &Blaster::pointLight);
}

void Blaster::Shot(Vec3 shotPoint) {
  Qor::AudioController::PlaySound("laser");
  Object& gun = GetObject();
  const Vec3 way = shotPoint - gun.Position();
  // Zero degrees is up for the gun but right for atan2: a target straight above gives 90 - 90 = 0.
  gun.SetAngle(glm::degrees(std::atan2(way.y, way.x)) - kQuarterTurn);
  pointLight->SetActive(true);

  const Ref<Object> beam = Instantiate(laserLight, gun.Position(), &gun);
  // The art points left, at 180 degrees; a quarter turn back lines it up with the barrel.
  beam->SetLocalAngle(-kQuarterTurn);
  tween::MoveTo(beam, shotPoint, kBeamSeconds).OnComplete(this, [this, beam] {
    pointLight->SetActive(false);
    beam->Destroy();
  });
}

void Blaster::Deactivate() { tween::MoveYTo(this, kAwayHeight, 1); }
