/*
 * Moves the aircraft, gathers what it touches and tells when the level is done. Frames read the
 * finger and steer; physics steps keep the aircraft in play, tune the engine and watch the camera
 * for a standstill. The sensors connected in OnWake set the ground flags that Steer obeys, and
 * report pickups and targets. A full basket opens the station, and enough water offers the puzzle.
 * While m_FlyingPosition is set the aircraft is away, and delayed callbacks must not give it back
 * its colliders or movement.
 */
#include "game/flight/level/player.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/tween/placement.h"
#include "engine/ui/image.h"
#include "framework/core/utils.h"
#include "game/flight/frame/mini_game_manager.h"
#include "game/flight/level/game_controller.h"
#include "game/flight/level/on_tap_checker.h"
#include "game/flight/transport_manager.h"
#include "game/kit/pool_manager.h"
#include "game/shell/next_level.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {
namespace {

namespace tween = engine::tween;
using engine::Collider;
using engine::Vec2;
using engine::Vec3;

constexpr std::string_view kPlatformTag = "Platform";
constexpr Vec3 kHelicopterOffset{0.1f, 0.3f, 0};
constexpr float kFingerReach = 5;  // a finger this far away moves nothing

// A camera that stays within this radius for this long means that terrain holds the aircraft up.
constexpr float kStayRadius = 0.2f;
constexpr float kStuckSeconds = 3;
constexpr float kGhostSeconds = 1.5f;

// Divides as floats: 3 of 6 gives 0.5, where integers would give 0.
float Share(int count, int whole) { return static_cast<float>(count) / static_cast<float>(whole); }

}  // namespace

void Player::Settings::Describe(engine::Fields<Settings>& fields) {
  fields.Add("m_OffsetLeft", &Settings::m_OffsetLeft);
  fields.Add("m_SpeedForward", &Settings::m_SpeedForward);
  fields.Add("m_MaxSpeedForward", &Settings::m_MaxSpeedForward);
  fields.Add("m_AccelerationForward", &Settings::m_AccelerationForward);
  fields.Add("m_VerticalSpeed", &Settings::m_VerticalSpeed);
  fields.Add("m_MaxVerticalSpeed", &Settings::m_MaxVerticalSpeed);
  fields.Add("m_FallingSpeed", &Settings::m_FallingSpeed);
  fields.Add("m_AccelerationUp", &Settings::m_AccelerationUp);
  fields.Add("m_MovingSpeed", &Settings::m_MovingSpeed);
}

void Player::Describe(engine::Fields<Player>& fields) {
  fields.Add("m_PlayerSettings", &Player::m_PlayerSettings);
  fields.Add("m_soundName", &Player::m_soundName);
  fields.Required("m_BalloonCollision", &Player::m_BalloonCollision);
  fields.Required("m_GroundCheck", &Player::m_GroundCheck);
  fields.Required("m_FrontCheck", &Player::m_FrontCheck);
  fields.Required("m_TopCheck", &Player::m_TopCheck);
  fields.Required("m_BackCheck", &Player::m_BackCheck);
  fields.Required("m_BallonTrigger", &Player::m_BallonTrigger);
  fields.Required("m_BallonRigidbody", &Player::m_BallonRigidbody);
  fields.Required("m_BasketObject", &Player::m_BasketObject);
  fields.Add("m_BalloonAnimator", &Player::m_BalloonAnimator);
  fields.Add("m_CharacterAnimation", &Player::m_CharacterAnimation);
  fields.Required("m_PropellerAnimation", &Player::m_PropellerAnimation);
  fields.Add("m_LeftBorder", &Player::m_LeftBorder);
  fields.Required("m_GroundLayerMask", &Player::m_GroundLayerMask);
  fields.Required("m_SmokeParticle", &Player::m_SmokeParticle);
  fields.Add("m_PlayerOffset", &Player::m_PlayerOffset);
  fields.Add("minYPosition", &Player::minYPosition);
  fields.Add("m_AllowedPositions", &Player::m_AllowedPositions);
  fields.Add("m_GunCharacterAnimation", &Player::m_GunCharacterAnimation);
  fields.Required("m_AttackTrigger", &Player::m_AttackTrigger);
  fields.Operation("ResetPosition", &Player::ResetPosition);
}

void Player::OnWake() {
  instance.Claim(this);
  m_BalloonCollision->Init({this, &Player::OnBalloonHit});
  m_Rigidbody = Get<engine::Body>();
  m_CurrentForwardSpeed = m_PlayerSettings.speedForward();
  Connect(*m_GroundCheck, &Player::m_Grounded);
  Connect(*m_FrontCheck, &Player::m_FrontGrounded);
  Connect(*m_TopCheck, &Player::m_TopGrounded);
  Connect(*m_BackCheck, &Player::m_BackGrounded);
  m_BallonTrigger->Init({this, &Player::Pickup});
  // Replaces the offset that the scene may have set, for every aircraft but the default one.
  if (TransportManager::selectedTransport() != TransportManager::Transports::defaultType) {
    m_PlayerOffset = kHelicopterOffset;
  }
  m_MaxClampedValue = static_cast<float>(engine::screen::Width() - 100);
  engine::log::Info("InitController");
  m_AttackTrigger->Init({this, &Player::Shoot});
  m_MainCamera = engine::Camera::Main();
}

void Player::OnFirstFrame() {
  m_TutorialCount = OnTapChecker::StoredTutorialCount();
  m_PropellerAudioSource = Qor::AudioController::PlaySound(m_soundName).Loop(true);
  // Only x is set; the height stays as the scene placed it.
  GetObject().SetX(m_MainCamera->GetObject().Position().x - m_PlayerSettings.offsetLeft());
}

// What it has collected

void Player::SetBasketAnimalsCount(int value) {
  instance->m_BasketAnimalsCount = value;
  // Other values leave the skins alone, because PutInBasket adds the newcomer's skin before the
  // count is raised.
  if (value == 0) instance->m_BasketSkins.clear();
  GameController::PickedAnimalsFillIcon()->SetFillAmount(Share(value, BASKET_ANIMALS_SLOTS));
  GameController::PostponeReminder();
  // Each call with six or more goes on to open the station.
  if (value < BASKET_ANIMALS_SLOTS) return;
  GameController::MiniGameStation()->OpenScene();
  instance->m_PropellerAudioSource.Stop(1);
}

void Player::SetPickedWaterCount(int value) {
  instance->m_PickedWaterCount = value;
  GameController::PickedWaterFillIcon()->SetFillAmount(Share(value, REQUIRED_WATER_COUNT));
  GameController::PostponeReminder();
  Check();
}

void Player::Check() {
  // An open station holds the offer back, and nothing here repeats it: Check has to be called
  // again after the station closes.
  if (GameController::MiniGameStation()->isOpened() || PickedWaterCount() < REQUIRED_WATER_COUNT) return;
  // The exchange sets the flag and returns its former value, so only the first call gets through.
  // FlyAway reads the same flag to keep its own popup shut.
  if (!std::exchange(instance->offered_minigame_, true)) GameController::OfferMinigame();
}

// What it meets

void Player::Connect(ObjectTrigger& sensor, bool Player::*flag) {
  // Makes one handler for the start of a touch and one for its end; both write the flag that the
  // member pointer names.
  const auto set_to = [this, flag](bool touches) -> ObjectTrigger::ColliderDelegate {
    return {this, [this, flag, touches](Collider& other) {
              if (touches && flag == &Player::m_FrontGrounded) {
                engine::log::Info("{}: {}, layer = {}", Name(), other.Name(), other.Layer());
              }
              // Colliders outside the ground layers leave the flag as it was.
              if (IsGround(other)) this->*flag = touches;
            }};
  };
  sensor.Init(set_to(true), set_to(false));
}

bool Player::IsGround(const Collider& collider) const { return m_GroundLayerMask.Contains(collider.Layer()); }

void Player::Pickup(Collider& other) {
  // Both the aircraft's own overlaps and those of m_BallonTrigger arrive here. Terrain is turned
  // away by its tag, and things without IPickable are ignored.
  if (other.Tag() == kPlatformTag) return;
  if (const auto thing = other.Get<IPickable>()) thing->OnPickupObject(*this);
}

void Player::OnBalloonHit(Collider& other) {
  if (other.Tag() != kPlatformTag) return;
  ++m_BallonHitCount;
  TakeDamage();
}

void Player::TakeDamage() { m_SmokeParticle->Play(); }

void Player::Shoot(Collider& target) {
  constexpr float kSecondsPerUnit = 0.05f;
  if (target.Tag() != "Extinguishable") return;
  Qor::AudioController::PlaySound("Vustrel");

  const auto shot = PoolManager::GetPoolByName("ExtinguishableObject")->GetPooledObject();
  // As a child of the target, the shot can move to local zero and still hit a target that moves.
  // The position is set after the parent, so that it starts from the aircraft.
  shot->SetParent(&target.GetObject());
  shot->SetPosition(GetObject().Position());
  // Shrunk before it is shown, or a pooled shot would flash up at the size of its last use.
  shot->SetLocalScale(0);
  shot->SetActive(true);
  tween::ScaleTo(shot, 1.f, 0.15f).Linear();
  // The time follows from the distance at launch: 4 units take 0.2 seconds.
  tween::LocalMoveTo(shot, Vec3{0}, kSecondsPerUnit * glm::distance(shot->XY(), target.GetObject().XY()))
      .Linear()
      .OnComplete(this, [shot, burning = target.Get<IExtinguishable>()] {
        // The shot leaves the target before Extinguish runs, so whatever that does to the target's
        // object does not touch the shot.
        shot->SetActive(false);
        shot->SetParent(PoolManager::objectsCointainer());
        if (burning) burning->Extinguish();
      });

  if (m_GunCharacterAnimation && m_GunCharacterAnimation->GetObject().IsActive()) {
    m_GunCharacterAnimation->Play("Shoot");
    m_GunCharacterAnimation->Queue("Idle3", engine::Rig::kLoop);
  }
  // Counted as the shot leaves, not as it lands.
  ++m_ExtinguishedFireCount;
}

// Steering

void Player::SetEnableMovement(bool value) {
  instance->m_EnableMovement = value;
  // Even when movement is turned on here, steering waits for a new press. The member
  // EnableMovement takes up the finger that is already down.
  instance->m_IsSwiping = false;
}

void Player::EnableMovement() {
  m_EnableMovement = true;
  m_IsSwiping = true;
  NoteFinger();
}

void Player::NoteFinger() { m_SwipeLastPosition = engine::input::PointerPosition() + Vec2(m_PlayerOffset); }

void Player::OnFrame() {
  if (!m_EnableMovement) return;
  SwingBasket();
  // Comes before the check for a press, so a press noticed below steers from the next frame on.
  if (m_IsSwiping) Steer();
  if (engine::input::PointerWentDown()) EnableMovement();
  // Not `PointerWentUp`: the finger may have been lifted while the aircraft was held.
  if (!engine::input::PointerIsHeld()) m_IsSwiping = false;
}

float Player::BasketAngle(float balloon_angle) {
  // A balloon upside down, at 180 degrees, counts as leaning back.
  const float angle = engine::Wrap(balloon_angle, 360);
  // The two sides differ in strength. A lean of 20 degrees gives 7, and 45 or more gives 15.75;
  // 340, which is 20 the other way, gives -8, and from 180 to 315 it stays at -18.
  if (angle < 180) return 0.35f * engine::Clamp(angle, 0, 45);
  return -0.4f * (360 - engine::Clamp(angle, 315, 360));
}

void Player::SwingBasket() { m_BasketObject->SetAngle(BasketAngle(m_BallonRigidbody->GetObject().Angle())); }

void Player::Steer() {
  const Vec2 finger = engine::input::PointerPosition();
  // On a screen of 1920 by 1080, x ends at 1920 - 100 - 50 = 1770, and y runs from minYPosition,
  // 100 by default, to 720. The left side has no limit.
  const Vec2 pixel{std::min(finger.x, m_MaxClampedValue - 50),
                   engine::Clamp(finger.y, static_cast<float>(minYPosition), static_cast<float>(maxYPosition))};
  const Vec2 target(m_MainCamera->ScreenToWorld(pixel) + m_PlayerOffset);
  const Vec2 here = GetObject().XY();
  // The gap is measured to the target with its offset, not to the finger, and exactly 5 is already
  // too far.
  if (glm::distance(here, target) >= kFingerReach) return;

  // Closes a share of the gap each frame: at speed 12 and 60 frames a second that is 0.2, so a gap
  // of 2 shrinks by 0.4.
  Vec2 next = engine::Lerp(here, target, engine::clock::Delta() * static_cast<float>(m_PlayerSettings.movingSpeed()));
  // Each axis is stopped on its own, so the aircraft slides along terrain. Only the sensor on the
  // side it heads for counts, which leaves the way back open.
  if (next.x > here.x ? m_FrontGrounded : m_BackGrounded) next.x = here.x;
  if (next.y > here.y ? m_TopGrounded : m_Grounded) next.y = here.y;
  m_Rigidbody->MoveTo(next);
  NoteFinger();
}

// Staying in play

void Player::OnPhysicsStep() {
  if (!GameController::MiniGameStation()->isOpened()) KeepInPlay();
  // An aircraft that is held on purpose must not start the clock for being stuck.
  if (!m_EnableMovement) return;
  TuneEngine();
  WatchCamera();
}

void Player::KeepInPlay() {
  const Vec2 here = GetObject().XY();
  // Leaving the level is tested first; the standstill matters only for an aircraft still inside.
  if (here.x < m_LeftBorder->Position().x || std::abs(here.y) > BORDER_VALUE_Y) {
    ResetPosition(true);
  } else if (m_StayTime && engine::clock::Time() - *m_StayTime >= kStuckSeconds) {
    DisableColliders();
  }
}

void Player::TuneEngine() {
  // With the default speeds of 0.07 and 0.1, a speed of 0.085 is an effort of 0.5 and gives a
  // pitch of 1.4. The propeller turns at the same rate, so sight and sound agree.
  const float effort =
      engine::InverseLerp(m_PlayerSettings.speedForward(), m_PlayerSettings.maxSpeedForward(), m_CurrentForwardSpeed);
  const float pitch = engine::Lerp(0.8f, 2.f, effort);
  if (m_PropellerAudioSource) m_PropellerAudioSource.Pitch(pitch);
  m_PropellerAnimation->speed = pitch;
}

void Player::WatchCamera() {
  const Vec2 camera = m_MainCamera->GetObject().XY();
  // Compared with where the camera was last seen moving, not with the last step, so a slow drift
  // adds up and ends the standstill.
  if (glm::distance(camera, m_StayPosition) > kStayRadius) {
    m_StayPosition = camera;
    m_StayTime.reset();
  } else if (!m_StayTime) {
    // Set once for each standstill; setting it at every step would put off the limit in KeepInPlay
    // for good.
    m_StayTime = engine::clock::Time();
  }
}

Player::Colliders Player::SetCollidersEnabled(bool enabled) {
  // Takes in the children, and also colliders that were off before.
  const Colliders colliders = GetObject().GetAllInChildren<Collider>();
  for (const auto& collider : colliders) collider->SetEnabled(enabled);
  return colliders;
}

void Player::DisableColliders() {
  // Without this KeepInPlay would call again at the next step.
  m_StayTime.reset();
  // The capture turns the colliders off at once, and the callback turns the same ones on again 1.5
  // seconds later. If the aircraft has left for the station by then, that is up to FlyBack.
  tween::AfterRealTime(kGhostSeconds, {this, [this, colliders = SetCollidersEnabled(false)] {
                                         if (m_FlyingPosition) return;
                                         for (const auto& collider : colliders) collider->SetEnabled(true);
                                       }});
}

std::optional<float> Player::FindFreeHeight() {
  constexpr float kRoom = 2;
  // Shuffled first, so that the first free height found is not the same one each time.
  m_AllowedPositions = Qor::Utils::Shuffle(m_AllowedPositions, true);
  const auto free = std::ranges::find_if(m_AllowedPositions, [&](float height) {
    return engine::physics::CollidersWithin({GetObject().Position().x, height}, kRoom, m_GroundLayerMask).empty();
  });
  // Empty when every height has ground within 2 units.
  return free == m_AllowedPositions.end() ? std::nullopt : std::optional(*free);
}

void Player::ResetPosition(bool outBorders) {
  m_EnableMovement = false;
  // Outside the borders no height is sought. That case and a failed search share the fallback:
  // with the border at x = -8 and an offset of 1, the aircraft goes to (-7, -1).
  if (const auto height = outBorders ? std::nullopt : FindFreeHeight()) {
    GetObject().SetY(*height);
  } else {
    GetObject().SetXY({m_LeftBorder->Position().x + m_PlayerSettings.offsetLeft(), -1});
  }
  m_StayTime.reset();
  // Can only turn movement on. If the aircraft has left for the station meanwhile, it changes
  // nothing.
  tween::AfterRealTime(0.2f, {this, [this] { m_EnableMovement |= !m_FlyingPosition; }});
}

// To the station and back

void Player::FlyAway(engine::Callback<> callback) {
  if (m_FlyingPosition) return;
  m_EnableMovement = false;
  SetCollidersEnabled(false);
  // Noted before the tweens start to move the aircraft, since FlyBack returns to this place. It
  // also blocks a second FlyAway.
  m_FlyingPosition = GetObject().LocalPosition();
  tween::LocalMoveXTo(this, m_FlyingPosition->x + 3, 1);
  tween::LocalMoveYTo(this, 2, 2);
  // The popup hangs on this tween because it lasts the full 2 seconds, like the climb; the
  // sideways move takes only one.
  tween::ScaleTo(this, 0.2f, 2).OnComplete(this, [this, callback] {
    // An animal can still be caught while the level fades out for its puzzle.
    if (!offered_minigame_) NextLevel::Show(callback);
  });
}

void Player::FlyBack(engine::Callback<> callback) {
  if (!m_FlyingPosition) return;
  // A finished flight away ends at least 3 units off, by its sideways move alone, so the return
  // takes 2 seconds. Only one that has barely begun is nearer than 2 and takes half a second.
  const float seconds = glm::distance(Vec2(GetObject().LocalPosition()), Vec2(*m_FlyingPosition)) < 2 ? 0.5f : 2;
  m_PropellerAudioSource.Stop();
  tween::LocalMoveTo(this, *m_FlyingPosition, seconds);
  tween::ScaleTo(this, 1.f, seconds).OnComplete(this, [this, callback] {
    // The aircraft still counts as away here, so a FlyAway from within the callback would do
    // nothing.
    callback();
    // This turns on every collider, so the one named BallonCollider has to be switched off again.
    for (const auto& collider : SetCollidersEnabled(true)) {
      if (collider->Name() == "BallonCollider") collider->SetEnabled(false);
    }
    m_EnableMovement = true;
    m_FlyingPosition.reset();
  });
}

}  // namespace QorStudio
