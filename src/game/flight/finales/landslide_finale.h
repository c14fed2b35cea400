#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "game/flight/finales/explosion_rock.h"
#include "game/flight/level/contacts.h"
#include "services/audio/playing_sound.h"

namespace Skyvarro::QorStudio {

/// A jeep drives to the right by itself, and waits at each pile of rocks until that has been tapped away.
class MiniGameLandslideExtinguish final : public engine::Component {
 public:
  static inline engine::StaticRef<MiniGameLandslideExtinguish> instance;

  static void Describe(engine::Fields<MiniGameLandslideExtinguish>& fields);

  static void NextPile() { instance->SelectPile(instance->m_CurrentPile + 1); }
  /// That rock no longer holds the jeep up.
  static void DisableRock(engine::Ref<engine::Collider> collider) { std::erase(instance->m_JeepColliders, collider); }
  /// Only for show: it is the touch that bursts a rock.
  static void Shoot(engine::Vec2 point);
  static void StopJeepSource();

  /// One beyond the last ends the finale.
  void SelectPile(int id);
  /// Empty while all are in flight.
  engine::Ref<engine::Object> GetBullet() const;

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OnJeepTriggerEnter(engine::Collider& other);
  void ShootAtFinger();
  void Drive();
  void Halt();
  void LaunchBullet(engine::Vec2 point);
  void StartShotSound();

  std::vector<engine::Ref<ExplosionRockPile>> m_Piles;
  engine::Ref<engine::Object> m_Camera;  // carries the jeep
  engine::Ref<engine::Rig> m_JeepAnimation, m_CharacterAnimation;
  engine::Ref<::QorStudio::ObjectTrigger> m_JeepTrigger;
  float m_MovingSpeed = 0;  // units a second
  int m_CurrentPile = -1;
  Qor::PlayingSound m_JeepSource;  // of the shots
  std::vector<engine::Ref<engine::Object>> m_Bullets;
  engine::Ref<engine::Object> m_WeaponHandler;
  engine::Ref<engine::Particles> m_JeepFire;
  bool m_GameOver = false;
  std::vector<engine::Ref<engine::Collider>> m_JeepColliders;  // the rocks in its way
  engine::Tween m_ShootTween;
};

}  // namespace Skyvarro::QorStudio
