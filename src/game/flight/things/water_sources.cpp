/*
 * Keeps water sources supplied, replacing a drop once it has gone. OnFrame notices the loss and
 * schedules Create, which leads to PlaceDrop: directly for a solar panel, after the cloud's
 * animation for a smouldering object. m_Creating stays set from the request until PlaceDrop clears
 * it, so requests do not pile up.
 */
#include "game/flight/things/water_sources.h"

#include "engine/render/sprite.h"
#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "game/flight/level/player.h"
#include "game/flight/things/pickups.h"
#include "game/kit/pool_manager.h"

namespace QorStudio {

namespace tween = engine::tween;

void WaterSource::Init() {
  // A delayed Create left over from the last use would place a second drop.
  m_Tween.Kill();
  m_WaterObject = nullptr;
  m_Spawned = false;
  // Set before Create, because a solar panel clears it within that call; set afterwards, it would
  // stay true and block OnFrame.
  m_Creating = true;
  Create();
}

void WaterSource::PlaceDrop(float height) {
  m_WaterObject = PoolManager::GetPoolByName("Water")->GetPooledObject();
  if (m_WaterObject) {
    m_WaterObject->SetParent(&GetObject());
    m_WaterObject->SetPosition(GetObject().Position() + engine::Vec3{0, height, 0});
    const auto drop = m_WaterObject->Get<Water>();
    drop->SetSpawner(nullptr);  // or the segment where it was last collected would take it away
    drop->Init();
  }
  m_Spawned = true;
  m_Creating = false;
}

void WaterSource::OnFrame() {
  if (m_Creating) return;
  // The pool also hands out the drops of segments that wait to be laid again.
  if (m_WaterObject && !(m_WaterObject->IsSwitchedOn() && m_WaterObject->IsWithin(GetObject()))) m_Spawned = false;
  // While the aircraft is near, the loss stays noted in m_Spawned, and the wait starts once it
  // leaves.
  if (m_Spawned || m_PlayerIsNear) return;
  m_Creating = true;
  m_Tween = tween::AfterRealTime(0.5f, {this, &WaterSource::Create});
}

void WaterSource::OnOverlapBegin(engine::Collider& other) {
  if (Player::IsAircraft(other)) m_PlayerIsNear = true;
}

void WaterSource::OnOverlapEnd(engine::Collider& other) {
  if (Player::IsAircraft(other)) m_PlayerIsNear = false;
}

void SmolderingObject::Describe(engine::Fields<SmolderingObject>& fields) {
  fields.Required("m_Cloud", &SmolderingObject::m_Cloud);
}

void SmolderingObject::Create() {
  engine::Object& cloud = m_Cloud->GetObject();
  cloud.SetLocalPosition(engine::Vec3{0});
  // The cloud is reused, so size, height and opacity must be reset each time.
  cloud.SetLocalScale(0);
  m_Cloud->color = engine::kWhite;
  cloud.SetActive(true);
  tween::ScaleTo(cloud, 1.f, 1);
  // One second of rising and growing, then half a second of fading: the drop appears about 1.5
  // seconds after Create.
  tween::LocalMoveYTo(cloud, 2, 1).OnComplete(this, [this] {
    tween::FadeTo(m_Cloud, 0, 0.5f).OnComplete(this, &SmolderingObject::Condense);
  });
}

void SmolderingObject::Condense() {
  PlaceDrop(1.5f);
  m_Cloud->GetObject().SetActive(false);
}

void SolarPanel::Create() {
  if (PoolManager::instance) PlaceDrop(1);
}

}  // namespace QorStudio
