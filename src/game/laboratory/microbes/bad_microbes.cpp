/*
 * Drives the two hostile kinds of microbe. In the first mode a microbe swims at a fixed goal and,
 * once close, lunges and costs the player power; a touch makes it burst into a cake first. When
 * the second mode begins, those still swimming turn back. In that mode bacteria are kicked about
 * by collisions until they come near the mouth, report themselves to the game and are swallowed.
 * Both kinds reach the game through MicroscopeMicrobiologist::Instance, and stay idle or
 * incomplete until their activating call.
 */
#include "game/laboratory/microbes/bad_microbes.h"

#include "engine/core/chance.h"
#include "engine/particles/particles.h"
#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "game/kit/extensions.h"
#include "game/laboratory/drift.h"
#include "game/laboratory/microbes/common.h"
#include "game/laboratory/microbes/protection.h"
#include "game/laboratory/microbes/tortik.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {

using namespace engine;

namespace {

constexpr float kSwimDepth = -2;
constexpr float kAttackReach = 2;
constexpr float kAttackSeconds = 0.3f;
constexpr Vec3 kAttackScale{0.5f, 0.5f, 0};
constexpr float kRetreatSeconds = 5;
// Equals the flight time of the blaster's beam, so the shake begins when the beam arrives; change
// the two together.
constexpr float kSecondsUntilHit = 0.2f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeStrength = 1.5f;

constexpr float kBiteReach = 1.2f;
constexpr float kSwallowSeconds = 0.3f;
constexpr float kSwallowedWithin = 0.1f;

// Accepts the prefix followed by digits alone: "microbe12" passes, while "microbe" and "microbe1a"
// do not.
bool IsMicrobeSkin(std::string_view skin) {
  constexpr std::string_view kPrefix = "microbe";
  return skin.starts_with(kPrefix) && skin.size() > kPrefix.size() &&
         skin.find_first_not_of("0123456789", kPrefix.size()) == std::string_view::npos;
}

void DressAtRandom(Rig& body, Rig& eyes) {
  std::vector<std::string> skins = body.SkinNames();
  std::erase_if(skins, std::not_fn(IsMicrobeSkin));
  body.SetSkin(Extensions::GetRandomValue(skins));
  // The eyes take the body's skin by name, so both rigs must have the same numbered skins.
  eyes.SetSkin(body.Skin());
}

MicroscopeMicrobiologist& Game() { return *MicroscopeMicrobiologist::Instance; }

}  // namespace

void BadMicrobeController::Describe(Fields<BadMicrobeController>& fields) {
  fields.Required("animationBody", &BadMicrobeController::animationBody);
  fields.Required("animationEye", &BadMicrobeController::animationEye);
  fields.Required("fxExplosion", &BadMicrobeController::fxExplosion);
  fields.Required("fxAttak", &BadMicrobeController::fxAttak);
  fields.Required("tortik", &BadMicrobeController::tortik);
}

void BadMicrobeController::OnEnable() { Listen(gestures::OnTouchStart(), {this, &BadMicrobeController::OnTouchStart}); }

void BadMicrobeController::Activate(Vec2 goalPosition, float speed, Vec2 pointBack) {
  SetOut(goalPosition, speed);
  _goal = goalPosition;
  _pointBack = pointBack;
  DressAtRandom(*animationBody, *animationEye);
}

void BadMicrobeController::TutorialMicrobeActivate(Vec2 a, float speed) {
  SetOut(a, speed);
  isTutorialMicrobe = true;
  if (microbes::HintsAreWanted()) TutorialController::Instance->TapToPoint(GetObject().XY(), &GetObject());
}

void BadMicrobeController::SetOut(Vec2 point, float seconds) {
  start = true;
  moving = tween::MoveTo(this, Vec3(point, kSwimDepth), seconds);
}

void BadMicrobeController::OnFrame() {
  if (!start) return;
  if (Game().SecondModActive() && isActive) TurnBack();
  // Both points are flat, so the swimming depth does not count. Clearing start afterwards makes
  // the lunge happen once.
  if (glm::distance(_goal, GetObject().XY()) <= kAttackReach) {
    Attak();
    start = false;
  }
}

void BadMicrobeController::TurnBack() {
  start = false;
  moving.Kill();
  moving = tween::MoveTo(this, Vec3(_pointBack, 0), kRetreatSeconds).OnComplete(&GetObject(), &Object::Destroy);
}

void BadMicrobeController::Attak() {
  moving.Kill();
  tween::ScaleTo(this, kAttackScale, kAttackSeconds).Linear();
  tween::MoveTo(this, Vec3(_goal, 0), kAttackSeconds).Linear().OnComplete(this, &BadMicrobeController::HitGoal);
}

void BadMicrobeController::HitGoal() {
  // A shot may have ended earlier in this frame; the microbe then costs no power.
  if (hasBurst) return;
  Game().MicrobeAttak();
  Explosion(fxAttak);
}

void BadMicrobeController::OnTouchStart(Gesture& gesture) {
  if (!Game().SecondModActive() && gesture.Picked(GetObject())) ShotContact();
}

void BadMicrobeController::ShotContact() {
  // Delay and shake last 0.3 s together, the same as the lunge, so whichever of the two began
  // first ends first. Each touch starts its own countdown, and hasBurst lets only one through.
  tween::ShakeScale(this, kShakeStrength, kShakeSeconds)
      .Delay(kSecondsUntilHit)
      .OnComplete(this, &BadMicrobeController::BecomeCake);
}

void BadMicrobeController::BecomeCake() {
  if (hasBurst) return;
  // CheckPower destroys this parent when the bar is full; without it the microbe bursts but leaves
  // no cake.
  if (const Ref<Object> cakes = Game().GetCakes()) {
    const Ref<Object> cake = Instantiate(tortik, GetObject().Position(), cakes);
    if (isTutorialMicrobe) cake->Get<Tortik>()->IsTutorialObject();
  }
  Explosion(fxExplosion);
}

void BadMicrobeController::Explosion(Ref<Object> fxPrefab) {
  hasBurst = true;
  GetObject().Destroy();
  SpawnEffect(fxPrefab, GetObject().Position());
  Qor::AudioController::PlaySound("chwak");
  if (microbes::HintsAreWanted()) TutorialController::Instance->TapToPoint(GetObject().XY());
}

void PhisicsBacteria::Describe(Fields<PhisicsBacteria>& fields) {
  fields.Required("_rigidbody", &PhisicsBacteria::_rigidbody);
  fields.Required("body", &PhisicsBacteria::body);
  fields.Required("eyes", &PhisicsBacteria::eyes);
  fields.Add("force", &PhisicsBacteria::force);
}

void PhisicsBacteria::OnEnable() {
  Listen(MicroscopeMicrobiologist::TimeIsOver(), {this, &PhisicsBacteria::TimeIsOver});
}

// Must come before the first frame, since OnFrame reads the mouth's position without a test.
void PhisicsBacteria::Activate(Ref<Object> goodMicrobe) {
  isActive = true;
  isFood = false;
  _goodMicrobe = goodMicrobe;
  KickAtRandom(*_rigidbody);
  DressAtRandom(*body, *eyes);
}

void PhisicsBacteria::OnCollision(Collider& /*other*/) {
  if (isActive) _rigidbody->Kick(Vec2{chance::Range(-force, force), chance::Range(-force, force)});
}

/// The mouth moves, so each frame's tweens aim afresh, and override the earlier ones.
void PhisicsBacteria::OnFrame() {
  const Vec3 mouth = _goodMicrobe->Position();
  const float distance = glm::distance(Vec2(mouth), GetObject().XY());
  // Clearing isActive makes a bacterium report itself once and stops further kicks from
  // collisions. The end of the time does not clear it, so bacteria drawn in by that are counted as
  // well.
  if (isActive && distance < kBiteReach) {
    Game().ConsumeMicrobe(&GetObject());
    isActive = false;
    isFood = true;
  }
  if (isFood) {
    tween::ScaleTo(this, microbes::kSwallowedScale, kSwallowSeconds);
    tween::MoveTo(this, mouth, kSwallowSeconds);
    if (distance < kSwallowedWithin) GetObject().Destroy();
  }
  if (end) tween::MoveTo(this, mouth, chance::Range(0.5f, 1.5f));
}

}  // namespace Deepmora
