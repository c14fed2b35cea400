#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/project.h"
#include "engine/core/run.h"
#include "engine/core/screen.h"
#include "game/flight/level/contacts.h"
#include "services/audio/playing_sound.h"

namespace engine {
class Body;
class Camera;
class Particles;
class Rig;
}  // namespace engine

namespace QorStudio {

/// The aircraft of a flight level. It follows the finger, collects what it touches and shoots water at what comes near.
/// Hits only make it smoke: nobody can lose.
class Player final : public engine::Component, public engine::OverlapListener {
 public:
  static constexpr int BASKET_ANIMALS_SLOTS = 6;
  static constexpr int REQUIRED_WATER_COUNT = 6;
  static constexpr float BORDER_VALUE_Y = 5.5f;

  struct Settings {
    static void Describe(engine::Fields<Settings>& fields);

    float offsetLeft() const { return m_OffsetLeft; }
    float speedForward() const { return m_SpeedForward; }
    float maxSpeedForward() const { return m_MaxSpeedForward; }
    float accelerationForward() const { return m_AccelerationForward; }
    float verticalSpeed() const { return m_VerticalSpeed; }
    float maxVerticalSpeed() const { return m_MaxVerticalSpeed; }
    float fallingSpeed() const { return m_FallingSpeed; }
    float accelerationUp() const { return m_AccelerationUp; }
    int movingSpeed() const { return m_MovingSpeed; }

    float m_OffsetLeft = 1;  ///< it starts this far left of the camera
    // In world units a physics step.
    float m_SpeedForward = 0.07f;
    float m_MaxSpeedForward = 0.1f;
    float m_AccelerationForward = 0.002f;
    float m_VerticalSpeed = -0.04f;
    float m_MaxVerticalSpeed = 0.1f;
    float m_FallingSpeed = 0.05f;
    float m_AccelerationUp = 0.004f;
    int m_MovingSpeed = 12;  ///< times the gap to the finger, a second
  };

  static inline engine::StaticRef<Player> instance;

  static void Describe(engine::Fields<Player>& fields);

  static int BasketAnimalsCount() { return instance->m_BasketAnimalsCount; }
  /// A full basket opens the station. An empty one forgets who was in it.
  static void SetBasketAnimalsCount(int value);
  /// Before it counts: the basket holds an animal that wears this skin.
  static void PutInBasket(std::string skin) { instance->m_BasketSkins.push_back(std::move(skin)); }
  /// Of the animals in the basket, in the order in which they came.
  static const std::vector<std::string>& BasketSkins() { return instance->m_BasketSkins; }
  /// Degrees of the basket for those of the balloon: it leans with it, less far, and up to 45 degrees either way.
  static float BasketAngle(float balloon_angle);
  static int PickedWaterCount() { return instance->m_PickedWaterCount; }
  static void SetPickedWaterCount(int value);
  static int savedAnimalCount() { return instance->m_SavedAnimalCount; }
  static void SetSavedAnimalCount(int value) { instance->m_SavedAnimalCount = value; }
  static int extinguishedFireCount() { return instance->m_ExtinguishedFireCount; }
  static void SetExtinguishedFireCount(int value) { instance->m_ExtinguishedFireCount = value; }
  static int ballonHitCount() { return instance->m_BallonHitCount; }
  static void SetBallonHitCount(int value) { instance->m_BallonHitCount = value; }

  static bool frontGrounded() { return instance->m_FrontGrounded; }
  static float currentForwardSpeed() { return instance->m_CurrentForwardSpeed; }
  /// While this is off the aircraft ignores the finger and the world stands still.
  static bool enableMovement() { return instance->m_EnableMovement; }
  /// Also ends any steering.
  static void SetEnableMovement(bool value);
  /// Where collected things fly to.
  static engine::Ref<engine::Object> basket() { return instance->m_BasketObject; }

  /// True for the hull alone, and not for its sensors.
  static bool IsAircraft(const engine::Collider& collider) { return collider.Tag() == "Player"; }

  /// Ends the level, once, when there is enough water and the station is closed.
  static void Check();

  /// Starts to follow the finger that is down already.
  void EnableMovement();
  void TakeDamage();
  void SetLeftBorder(engine::Ref<engine::Object> border) { m_LeftBorder = border; }
  /// Back into the level: beside the left border, or without `outBorders` at a height that is free of terrain.
  void ResetPosition(bool outBorders);
  /// Into the distance; then the Next popup opens, and its button calls back. Nothing when it is away already.
  void FlyAway(engine::Callback<> callback);
  /// Nothing unless it is away.
  void FlyBack(engine::Callback<> callback);

 private:
  using Colliders = std::vector<engine::Ref<engine::Collider>>;

  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroy() override { m_PropellerAudioSource.Stop(); }
  void OnOverlapBegin(engine::Collider& other) override { Pickup(other); }

  void Connect(ObjectTrigger& sensor, bool Player::*flag);
  bool IsGround(const engine::Collider& collider) const;
  void Pickup(engine::Collider& other);
  void OnBalloonHit(engine::Collider& other);
  void Shoot(engine::Collider& target);

  void SwingBasket();
  void Steer();
  void NoteFinger();
  void KeepInPlay();
  void TuneEngine();
  void WatchCamera();
  std::optional<float> FindFreeHeight();
  /// Answers with all of them.
  Colliders SetCollidersEnabled(bool enabled);
  void DisableColliders();

  Settings m_PlayerSettings;
  int m_TutorialCount = 0;
  int m_BasketAnimalsCount = 0;
  std::vector<std::string> m_BasketSkins;
  std::string m_soundName = "Propeller";
  int m_SavedAnimalCount = 0;
  int m_ExtinguishedFireCount = 0;
  int m_BallonHitCount = 0;
  int m_PickedWaterCount = 0;
  engine::Ref<engine::Camera> m_MainCamera;
  engine::Ref<ObjectCollision> m_BalloonCollision;
  engine::Ref<ObjectTrigger> m_GroundCheck, m_FrontCheck, m_TopCheck, m_BackCheck;
  engine::Ref<ObjectTrigger> m_BallonTrigger;
  engine::Ref<engine::Body> m_BallonRigidbody;
  engine::Ref<engine::Object> m_BasketObject;
  engine::Ref<engine::Rig> m_BalloonAnimator, m_CharacterAnimation, m_PropellerAnimation;
  engine::Ref<engine::Object> m_LeftBorder;
  engine::LayerMask m_GroundLayerMask;
  engine::Ref<engine::Particles> m_SmokeParticle;
  engine::Vec3 m_PlayerOffset{0.1f, 1.1f, 0};  // from the finger
  engine::Ref<engine::Body> m_Rigidbody;
  float m_CurrentForwardSpeed = 0;
  Qor::PlayingSound m_PropellerAudioSource;
  bool m_EnableMovement = true;
  std::optional<engine::Vec3> m_FlyingPosition;  // local; where it left for the station
  bool m_Grounded = false, m_FrontGrounded = false, m_TopGrounded = false, m_BackGrounded = false;
  // The part of the screen in which a finger steers, in pixels.
  float m_MaxClampedValue = 0;
  int minYPosition = 100;
  int maxYPosition = engine::screen::Height() * 2 / 3;
  engine::Vec2 m_StayPosition{0};   // where the camera was last seen moving
  std::optional<float> m_StayTime;  // game time at which it stopped
  std::vector<float> m_AllowedPositions{2.6f, 0.8f, -1.2f, -2.8f, -4.3f};
  bool m_IsSwiping = false;
  engine::Vec2 m_SwipeLastPosition{0};
  engine::Ref<engine::Rig> m_GunCharacterAnimation;
  engine::Ref<ObjectTrigger> m_AttackTrigger;
  bool offered_minigame_ = false;
};

}  // namespace QorStudio
