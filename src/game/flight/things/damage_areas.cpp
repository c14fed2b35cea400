#include "game/flight/things/damage_areas.h"

#include "engine/core/clock.h"
#include "engine/core/run.h"
#include "game/flight/level/player.h"

namespace QorStudio {
namespace {

/// Of the lava that the aircraft is in.
engine::PerRun<int> m_CollidersCount;

}  // namespace

void ColliderDamage::Describe(engine::Fields<ColliderDamage>& fields) {
  fields.Add("m_Cooldown", &ColliderDamage::m_Cooldown);
}

void ColliderDamage::OnOverlapBegin(engine::Collider& other) {
  if (Player::IsAircraft(other)) OnPlayerEnter(*other.Get<Player>());
}

void ColliderDamage::OnOverlapStay(engine::Collider& other) {
  // An area also overlaps the ground that it lies on and the aircraft's sensors, which must not speed up the hits.
  if (*m_TempPlayer && Player::IsAircraft(other)) OnPlayerStay();
}

void ColliderDamage::OnOverlapEnd(engine::Collider& other) {
  if (Player::IsAircraft(other)) OnPlayerExit();
}

void ColliderDamage::OnPlayerEnter(Player& player) {
  *m_TempPlayer = &player;
  player.TakeDamage();
}

void ColliderDamage::OnPlayerStay() {
  m_Timer += engine::clock::Delta();
  if (m_Timer < m_Cooldown) return;
  m_Timer = 0;
  (*m_TempPlayer)->TakeDamage();
}

void ColliderLava::ForgetPlayer() {
  *m_CollidersCount = 0;
  *m_TempPlayer = nullptr;
}

void ColliderLava::OnPlayerEnter(Player& player) {
  if ((*m_CollidersCount)++ == 0) ColliderDamage::OnPlayerEnter(player);
}

void ColliderLava::OnPlayerExit() {
  if (*m_CollidersCount > 0 && --*m_CollidersCount == 0) ColliderDamage::OnPlayerExit();
}

}  // namespace QorStudio
