#pragma once

#include "engine/core/run.h"
#include "engine/physics/collider.h"

namespace QorStudio {

class Player;

/// A part of the terrain that hurts the aircraft as it enters, and again and again while it stays.
class ColliderDamage : public engine::Component, public engine::OverlapListener {
 public:
  static void Describe(engine::Fields<ColliderDamage>& fields);

 protected:
  virtual void OnPlayerEnter(Player& player);
  virtual void OnPlayerStay();
  virtual void OnPlayerExit() { *m_TempPlayer = nullptr; }

  /// Shared by all areas: leaving one ends the hits of the others.
  static inline engine::PerRun<engine::Ref<Player>> m_TempPlayer;

 private:
  void OnOverlapBegin(engine::Collider& other) final;
  void OnOverlapStay(engine::Collider& other) final;
  void OnOverlapEnd(engine::Collider& other) final;

  float m_Cooldown = 2;  // seconds between hits
  float m_Timer = 0;
};

/// All lava counts as one area, however many colliders it is made of.
class ColliderLava final : public ColliderDamage {
 public:
  /// For a level that begins, since the last may have been left in the middle of lava.
  static void ForgetPlayer();

 private:
  void OnPlayerEnter(Player& player) override;
  void OnPlayerExit() override;
};

}  // namespace QorStudio
