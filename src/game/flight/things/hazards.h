#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/tween/tween.h"
#include "game/flight/level/contacts.h"
#include "game/flight/terrain/cell.h"

namespace engine {
class Particles;
class Sprite;
}  // namespace engine

namespace QorStudio {

/// A danger that the gunner puts out, or else the aircraft by flying into it, at the price of some smoke.
class Hazard : public SpawnerObject, public IExtinguishable, public IPickable, public IInizializable {
 public:
  bool isExtinguished() const override { return m_IsExtinguished; }
  void OnPickupObject(Player& player) final;

 protected:
  void OnWake() override { m_Collider = Get<engine::Collider>(); }
  /// Only a live one can be touched or shot at.
  void SetLive(bool live);

  engine::Ref<engine::Collider> m_Collider;

 private:
  bool m_IsExtinguished = false;
};

class Fire final : public Hazard {
 public:
  static void Describe(engine::Fields<Fire>& fields);

  void Init() override;
  void Extinguish() override;

 private:
  void OnEnable() override;

  engine::Ref<engine::Particles> m_FireParticle, m_SteamParticle;
  std::string m_SoundName = "Tyshenie Ognya";
};

class Fountain final : public Hazard {
 public:
  static void Describe(engine::Fields<Fountain>& fields);

  void Init() override;
  void Extinguish() override;

 private:
  void OnEnable() override;

  engine::Ref<engine::Particles> m_FountainFX;
};

class Rock final : public Hazard {
 public:
  static void Describe(engine::Fields<Rock>& fields);

  void Init() override;
  void Extinguish() override;

 private:
  void OnWake() override;

  engine::Ref<engine::Particles> m_ExplosionFX;
  std::string m_SoundName = "Led 7";
  std::vector<engine::Picture> m_RandomSprites;
  engine::Ref<engine::Sprite> m_SpriteRenderer;
};

/// Crosses the view from right to left at a random height, wherever it was spawned. It waits while the station is open.
class FlyingHazard : public Hazard {
 public:
  static void Describe(engine::Fields<FlyingHazard>& fields);

  void Init() final;
  void Extinguish() final;
  bool isExtinguished() const final { return m_IsExtinguishable; }
  void SetExtinguished(bool value) { m_IsExtinguishable = value; }

  void OnSceneOpened() { m_MoveTween.Play(); }
  void OnSceneClosed() { m_MoveTween.Pause(); }

 protected:
  engine::Ref<engine::Sprite> picture_;
  engine::Ref<engine::Particles> burst_;

 private:
  void OnWake() final;

  float m_Speed = 6;  // world units a second
  bool m_StopObject = false;
  engine::Tween m_MoveTween;
  bool m_IsExtinguishable = false;
};

class Fireball final : public FlyingHazard {
 public:
  static void Describe(engine::Fields<Fireball>& fields);
};

class Icicle final : public FlyingHazard {
 public:
  static void Describe(engine::Fields<Icicle>& fields);
};

/// Erupts at intervals and is harmless in between.
class Geyser final : public SpawnerObject, public IInizializable, public IPickable {
 public:
  static void Describe(engine::Fields<Geyser>& fields);

  void Init() override { SetErupting(false); }
  void OnPickupObject(Player& player) override;

 private:
  void OnFrame() override;
  void SetErupting(bool erupting);

  // Seconds of game time.
  float m_Duration = 2;
  float m_Cooldown = 2;
  float m_Timer = 0;
  bool m_IsActive = false;
  engine::Ref<engine::Particles> m_RayFX;
};

}  // namespace QorStudio
