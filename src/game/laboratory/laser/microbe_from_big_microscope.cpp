/*
 * Sends a microbe from its spawn point to the organ, where it bites and bursts, unless a shot, the
 * crane or the win ends its trip. `start` is true only during the swim; a pounce and a retreat
 * each clear it, so at most one of them happens, and only once. The bite itself is reported to
 * `LaserAttak`, which keeps the health.
 */
#include "game/laboratory/laser/microbe_from_big_microscope.h"

#include "engine/particles/particles.h"
#include "engine/tween/placement.h"
#include "game/kit/extensions.h"
#include "game/laboratory/laser/laser_attak.h"
#include "game/laboratory/tutorial_controller.h"

using namespace engine;
using Deepmora::LaserAttak;

namespace {

constexpr float kSwimmingDepth = -2;
constexpr float kPounceDistance = 2;
constexpr float kPounceSeconds = 0.3f;
constexpr Vec3 kPounceScale{0.5f, 0.5f, 0};
constexpr float kRetreatSeconds = 5;
constexpr float kShakeStrength = 1.5f;
constexpr float kShakeSeconds = 0.1f;

}  // namespace

void MicrobeFromBigMicroscope::Describe(Fields<MicrobeFromBigMicroscope>& fields) {
  using Self = MicrobeFromBigMicroscope;
  fields.Required("fxExplosion", &Self::fxExplosion);
  fields.Required("fxAttak", &Self::fxAttak);
  fields.Required("animationBody", &Self::animationBody);
  fields.Add("animationEye", &Self::animationEye);
}

void MicrobeFromBigMicroscope::Activate(Vec2 organPosition, float speed, Vec2 pointBack) {
  start = true;
  // The tween is kept because a pounce or a retreat must stop it before moving the microbe
  // elsewhere.
  moving = tween::MoveTo(this, {organPosition, kSwimmingDepth}, speed);
  _organPos = organPosition;
  _pointBack = pointBack;
  Extensions::SetRandomSkin(*animationBody);
}

void MicrobeFromBigMicroscope::OnFrame() {
  // Retreat is tested first, so a microbe already within reach turns back instead of biting when
  // the crane comes.
  if (start && LaserAttak::Instance->GetReplacementOn()) Retreat();
  if (start && glm::distance(GetObject().XY(), _organPos) <= kPounceDistance) Attak();
  // This ignores `start`, so those pouncing or retreating burst on a win too.
  if (LaserAttak::Instance->GetIsWin()) Explosion(fxExplosion);
}

void MicrobeFromBigMicroscope::Retreat() {
  start = false;
  moving.Kill();
  tween::MoveTo(this, {_pointBack, 0}, kRetreatSeconds).OnComplete(this, [this] { GetObject().Destroy(); });
}

void MicrobeFromBigMicroscope::Attak() {
  start = false;
  moving.Kill();
  tween::ScaleTo(this, kPounceScale, kPounceSeconds).Linear();
  tween::MoveTo(this, {_organPos, 0}, kPounceSeconds).Linear().OnComplete(this, [this] {
    // The bite counts on arrival, 0.3 seconds after the pounce began.
    LaserAttak::Instance->MicrobeAttak();
    Explosion(fxAttak);
  });
}

void MicrobeFromBigMicroscope::OnOverlapBegin(Collider& other) {
  // Other colliders are ignored, and a hit counts in a pounce or a retreat as well.
  if (other.Tag() == "Laser") ShotContact();
}

void MicrobeFromBigMicroscope::ShotContact() {
  Deepmora::TutorialController::Instance->DestroyAllHelps();
  tween::ShakeScale(this, kShakeStrength, kShakeSeconds).OnComplete(this, [this] { Explosion(fxExplosion); });
}

void MicrobeFromBigMicroscope::Explosion(Ref<Object> fxPrefab) {
  GetObject().Destroy();
  SpawnEffect(fxPrefab, GetObject().Position());
}
