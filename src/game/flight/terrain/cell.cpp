/*
 * Fills the spawn points of a terrain segment from named pools, and gives their objects back when
 * the segment is withdrawn. Cell passes both calls on to its points; a point rolls its chance,
 * spawns through its CellSpawner and remembers the object. The spawner recorded in a SpawnerObject
 * settles who owns it, because the pool may have handed it on since.
 */
#include "game/flight/terrain/cell.h"

#include "engine/core/chance.h"
#include "game/flight/level/contacts.h"
#include "game/kit/pool_manager.h"

namespace QorStudio {

void CellSpawner::Describe(engine::Fields<CellSpawner>& fields) {
  fields.Required("m_PoolObject", &CellSpawner::m_PoolObject);
}

engine::Ref<engine::Object> CellSpawner::Spawn() {
  const auto object = PoolManager::GetPoolByName(m_PoolObject)->GetPooledObject();
  if (!object) return nullptr;
  object->SetParent(&GetObject());
  object->SetLocalPosition(engine::Vec3{0});
  object->SetActive(true);
  // Comes last, so an Init that sets its own position, as a flying hazard's does, overrides the
  // zero offset.
  if (const auto fresh = object->Get<IInizializable>()) fresh->Init();
  return object;
}

void Cell::CellObject::Describe(engine::Fields<CellObject>& fields) {
  fields.Required("m_Spawner", &CellObject::m_Spawner);
  fields.Add("m_Chance", &CellObject::m_Chance);
}

void Cell::CellObject::Init() {
  // A chance of 0.3 fills the point on a draw of 0.3 or lower; 1 skips the draw.
  if (m_Chance == 1 || m_Chance >= engine::chance::Value()) SpawnObject();
}

void Cell::CellObject::SpawnObject() {
  const auto object = m_Spawner->Spawn();
  if (!object) return;
  m_TempObject = object;
  if (const auto spawned = object->Get<SpawnerObject>()) spawned->SetSpawner(m_Spawner);
}

void Cell::CellObject::Disable() {
  // Cleared before the tests, so a second call finds nothing to give back.
  const auto object = std::exchange(m_TempObject, nullptr);
  const auto spawned = object ? object->Get<SpawnerObject>() : nullptr;
  if (!spawned || !spawned->IsCurrentSpawner(m_Spawner)) return;
  object->SetActive(false);
  PoolManager::SetDefaultContainer(*object);
}

void Cell::Describe(engine::Fields<Cell>& fields) { fields.Add("m_CellObjects", &Cell::m_CellObjects); }

void Cell::Init() {
  for (CellObject& point : m_CellObjects) point.Init();
}

void Cell::DisableCell() {
  for (CellObject& point : m_CellObjects) point.Disable();
}

}  // namespace QorStudio
